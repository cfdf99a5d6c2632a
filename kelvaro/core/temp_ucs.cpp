#include "kelvaro/core/temp_ucs.h"

#include "host/drawing/symbol_table.h"
#include "host/editor/command_call.h"
#include "kelvaro/core/working_drawing.h"

namespace kelvaro {

namespace {

constexpr const char* kTempUcsName = "ORVANTA-TEMP";

int liveGuards = 0;

}  // namespace

int SaveTempUcs() {
    if (const auto stale = OpenForWrite(LookUp(WorkingDatabase().UCSTableId(), kTempUcsName))) {
        stale->erase();
    }
    return acedCommand("_UCS", "S", kTempUcsName, "_UCS", "W");
}

int RestoreTempUcs() {
    return acedCommand("_UCS", "R", kTempUcsName, "_UCS", "D", kTempUcsName);
}

// The drawing has room for one saved UCS. Inner guards rely on m_usersUcs alone.
TempUcs::TempUcs() {
    if (liveGuards == 0) SaveTempUcs();
    acedSetCurrentUCS(AcGeMatrix3d::kIdentity);
    ++liveGuards;
}

TempUcs::~TempUcs() {
    if (--liveGuards == 0) RestoreTempUcs();
}

}  // namespace kelvaro

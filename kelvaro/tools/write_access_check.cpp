// A diagnostic: tries whether every block and entity of the drawing can be opened for write.
// QT_LOGGING_RULES="kelvaro.open.debug=true" lists their classes on the way.

#include <QLoggingCategory>

#include "host/drawing/drawing.h"
#include "host/editor/status.h"
#include "kelvaro/core/working_drawing.h"
#include "support/message_box.h"

namespace kelvaro {
namespace {

Q_LOGGING_CATEGORY(OpenLog, "kelvaro.open", QtInfoMsg)

bool CanBeWritten(AcDbObjectId id) {
    qCDebug(OpenLog) << OpenForRead(id)->className();
    const Acad::ErrorStatus status = OpenForWrite(id).openStatus();
    if (status != Acad::eOk) support::ShowError(acadErrorStatusText(status));
    return status == Acad::eOk;
}

}  // namespace

int TestForOpen() {
    const AcDbObjectId table = WorkingDatabase().blockTableId();
    if (!CanBeWritten(table)) return RTNORM;
    for (const AcDbObjectId block : OpenForRead<AcDbSymbolTable>(table)->recordIds()) {
        if (!CanBeWritten(block) || !std::ranges::all_of(EntityIds(block), CanBeWritten)) break;
    }
    return RTNORM;
}

}  // namespace kelvaro

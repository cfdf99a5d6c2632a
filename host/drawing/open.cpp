#include "host/drawing/open.h"

#include "host/drawing/internal/store.h"
#include "host/drawing/table_records.h"

namespace {

// Every open asks, so it is found at a fixed place beside the thread's other data and not looked
// up: the library is loaded with the program.
thread_local bool readsAlongside __attribute__((tls_model("initial-exec"))) = false;

bool IsOnLockedLayer(const AcDbStub& stub) {
    if (!stub.isEntity || stub.store->IsQuiet()) return false;
    const AcDbObjectId layerId = static_cast<const AcDbEntity&>(*stub.object).layerId();
    const auto layer = OpenForRead<AcDbLayerTableRecord>(layerId);
    return layer && layer->isLocked();
}

}  // namespace

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased, bool openLocked) {
    object = nullptr;
    if (id.isNull()) return Acad::eNullObjectId;
    AcDbStub& stub = *id.stub();
    if (!stub.object || (!openErased && stub.isErased())) return Acad::eWasErased;
    Q_ASSERT(!readsAlongside || mode == AcDb::kForRead);
    if (!readsAlongside) {
        if (mode == AcDb::kForWrite) {
            if (!openLocked && IsOnLockedLayer(stub)) return Acad::eOnLockedLayer;
            ++stub.writers;
        }
        ++stub.opens;
    }
    object = stub.object.get();
    return Acad::eOk;
}

void FetchAhead(std::span<const AcDbObjectId> ids, std::size_t next) {
    // An object is found through its stub, so the stub is fetched first, and its object once it
    // has come. The distances cover the time that a fetch takes at a few hundred nanoseconds per
    // object.
    constexpr std::size_t kObjectAhead = 8, kStubAhead = 2 * kObjectAhead, kLine = 64;
    constexpr std::size_t kEntityLines = 4;  // what most entities take
    if (next + kStubAhead < ids.size()) __builtin_prefetch(ids[next + kStubAhead].stub());
    if (next + kObjectAhead >= ids.size()) return;
    const AcDbStub* stub = ids[next + kObjectAhead].stub();
    if (const auto* object = stub ? reinterpret_cast<const char*>(stub->object.get()) : nullptr) {
        for (std::size_t line = 0; line < kEntityLines; ++line)
            __builtin_prefetch(object + line * kLine);
    }
}

void acdbCloseAcDbObject(AcDbObject& object, AcDb::OpenMode mode) {
    if (readsAlongside) return;
    AcDbStub& stub = *object.objectId().stub();
    if (mode == AcDb::kForWrite) --stub.writers;
    if (--stub.opens == 0) stub.upgraded = false;
}

namespace host {

ReadingAlongside::ReadingAlongside() : m_before(std::exchange(readsAlongside, true)) {}

ReadingAlongside::~ReadingAlongside() {
    readsAlongside = m_before;
}

}  // namespace host

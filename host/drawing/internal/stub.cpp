#include "host/drawing/internal/stub.h"

#include "host/drawing/internal/store.h"

void AcDbStub::list() {
    if (!isMember || erased) return;
    if (!owner->members) owner->members = std::make_unique<host::Members>();
    auto& inOrder = owner->members->inOrder;
    inOrder.emplace_hint(inOrder.end(), order, this);
    const QString& name = host::Store::EntryName(*object);
    isListedByName = !name.isEmpty();
    if (isListedByName) owner->members->byName.insert(name.toCaseFolded(), this);
}

void AcDbStub::unlist() {
    if (!isMember || erased || !owner->members) return;
    auto& inOrder = owner->members->inOrder;
    // Undo takes the newest members back first, so the last one is the usual case.
    if (!inOrder.empty() && inOrder.rbegin()->first == order) {
        inOrder.erase(std::prev(inOrder.end()));
    } else {
        inOrder.erase(order);
    }
    if (!std::exchange(isListedByName, false)) return;
    owner->members->byName.remove(host::Store::EntryName(*object).toCaseFolded(), this);
}

AcDbObjectIdArray AcDbStub::memberIds() const {
    AcDbObjectIdArray ids;
    if (!members) return ids;
    ids.reserve(members->inOrder.size());
    for (const auto& entry : members->inOrder) ids.emplace_back(entry.second);
    return ids;
}

AcDbObjectId AcDbStub::member(const QString& name) const {
    return AcDbObjectId(members ? members->byName.value(name.toCaseFolded()) : nullptr);
}

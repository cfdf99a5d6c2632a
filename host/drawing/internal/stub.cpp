#include "host/drawing/internal/stub.h"

#include <array>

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

namespace {

constexpr qsizetype kShortName = 64;

// The key of `name` among the names of members. Entities look up the names of their layers,
// styles and blocks by the thousand, and most are short and of ASCII: those are folded into
// `buffer`, which the key then points at, without taking memory.
QString FoldedName(const QString& name, std::array<char16_t, kShortName>& buffer) {
    if (name.size() > kShortName) return name.toCaseFolded();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80) return name.toCaseFolded();
        buffer[i] = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    }
    return QString::fromRawData(reinterpret_cast<const QChar*>(buffer.data()), name.size());
}

}  // namespace

AcDbObjectId AcDbStub::member(const QString& name) const {
    if (!members) return {};
    std::array<char16_t, kShortName> buffer;
    return AcDbObjectId(members->byName.value(FoldedName(name, buffer)));
}

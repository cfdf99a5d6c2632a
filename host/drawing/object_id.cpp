#include "host/drawing/object_id.h"

#include <algorithm>
#include <cctype>

#include "host/drawing/internal/store.h"

AcDbHandle::AcDbHandle(QStringView text) {
    const auto isDigit = [](QChar c) { return std::isxdigit(static_cast<uchar>(c.toLatin1())); };
    if (std::ranges::all_of(text, isDigit)) m_value = text.toULongLong(nullptr, 16);
}

QString AcDbHandle::text() const {
    return QString::number(m_value, 16).toUpper();
}

bool AcDbObjectId::isErased() const {
    return m_stub && m_stub->isErased();
}

AcDbHandle AcDbObjectId::handle() const {
    return m_stub ? m_stub->handle : AcDbHandle();
}

AcDbDatabase* AcDbObjectId::database() const {
    return m_stub ? &m_stub->store->database : nullptr;
}

bool AcDbObjectId::operator<(const AcDbObjectId& other) const {
    if (handle() != other.handle()) return handle() < other.handle();
    return std::less<>()(m_stub, other.m_stub);
}

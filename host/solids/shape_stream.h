// The bytes that a shape is stored and recognised by.

#pragma once

#include <QByteArray>

#include "host/drawing/graphics.h"

namespace host {

// Compressed, with a checksum. Unpacking what is damaged throws an AcadError.
QByteArray Pack(const QByteArray& bytes);
QByteArray Unpack(const QByteArray& packed);

class ShapeWriter {
public:
    const QByteArray& bytes() const { return m_bytes; }

    void count(std::size_t value);
    void real(double value);
    void vector(const AcGeVector3d& value);
    void matrix(const AcGeMatrix3d& value);
    void block(const QByteArray& value);
    void mesh(const Mesh& value);

private:
    void points(const AcGePoint3dArray& values);

    QByteArray m_bytes;
};

// Trusts nothing: whatever is cut short, not finite or out of range throws an AcadError.
class ShapeReader {
public:
    explicit ShapeReader(QByteArrayView bytes) : m_rest(bytes) {}

    static void Require(bool condition);
    [[noreturn]] static void Reject();

    bool atEnd() const { return m_rest.isEmpty(); }

    std::uint32_t number();
    std::size_t count();  // of things that follow, so never more than there are bytes left
    double real();
    AcGeVector3d vector();
    AcGeMatrix3d matrix();
    QByteArrayView block();
    Mesh mesh();

private:
    QByteArrayView take(std::size_t size);
    AcGePoint3dArray points();

    QByteArrayView m_rest;
};

}  // namespace host

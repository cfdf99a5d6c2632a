#include "host/solids/shape_stream.h"

#include <QtEndian>

#include <bit>

#include "host/drawing/error_status.h"

namespace host {
namespace {

template <class Integer>
void Append(QByteArray& bytes, Integer value) {
    const Integer stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

template <class Cells>
void WriteIndices(ShapeWriter& out, const Cells& cells) {
    out.count(cells.size());
    for (const auto& cell : cells)
        for (const std::uint32_t index : cell) out.count(index);
}

template <class Cells>
void ReadIndices(ShapeReader& in, Cells& cells, std::size_t vertexCount) {
    cells.resize(in.count());
    for (auto& cell : cells) {
        for (std::uint32_t& index : cell) {
            index = in.number();
            ShapeReader::Require(index < vertexCount);
        }
    }
}

}  // namespace

QByteArray Pack(const QByteArray& bytes) {
    return qCompress(bytes);
}

QByteArray Unpack(const QByteArray& packed) {
    // The first four bytes say how much room to take.
    constexpr quint32 kLargest = 64 << 20;
    ShapeReader::Require(packed.size() > 4 && qFromBigEndian<quint32>(packed.data()) <= kLargest);
    const QByteArray bytes = qUncompress(packed);
    ShapeReader::Require(!bytes.isEmpty());
    return bytes;
}

void ShapeWriter::count(std::size_t value) {
    Append(m_bytes, static_cast<quint32>(value));
}

void ShapeWriter::real(double value) {
    Append(m_bytes, std::bit_cast<quint64>(value == 0 ? 0.0 : value));  // one form of zero
}

void ShapeWriter::vector(const AcGeVector3d& value) {
    for (const double coordinate : {value.x, value.y, value.z}) real(coordinate);
}

void ShapeWriter::matrix(const AcGeMatrix3d& value) {
    for (const auto& v : {value.origin().asVector(), value.xAxis(), value.yAxis(), value.zAxis()})
        vector(v);
}

void ShapeWriter::block(const QByteArray& value) {
    count(value.size());
    m_bytes += value;
}

void ShapeWriter::points(const AcGePoint3dArray& values) {
    count(values.size());
    for (const AcGePoint3d& point : values) vector(point.asVector());
}

void ShapeWriter::mesh(const Mesh& value) {
    points(value.vertices);
    for (const AcGeVector3d& normal : value.normals) vector(normal);
    WriteIndices(*this, value.triangles);
    WriteIndices(*this, value.edges);
    for (const auto* snaps : {&value.endPoints, &value.midPoints, &value.centres}) points(*snaps);
    points({value.box.minPoint(), value.box.maxPoint()});
}

void ShapeReader::Require(bool condition) {
    if (!condition) Reject();
}

void ShapeReader::Reject() {
    throw AcadError(Acad::eBadDxfFile);
}

QByteArrayView ShapeReader::take(std::size_t size) {
    Require(std::cmp_less_equal(size, m_rest.size()));
    const QByteArrayView taken = m_rest.first(size);
    m_rest = m_rest.sliced(size);
    return taken;
}

std::uint32_t ShapeReader::number() {
    return qFromLittleEndian<quint32>(take(sizeof(quint32)).data());
}

std::size_t ShapeReader::count() {
    const std::uint32_t value = number();
    Require(value <= m_rest.size());
    return value;
}

double ShapeReader::real() {
    constexpr double kLargest = 1e40;
    const auto value =
        std::bit_cast<double>(qFromLittleEndian<quint64>(take(sizeof(quint64)).data()));
    Require(std::abs(value) < kLargest);
    return value;
}

AcGeVector3d ShapeReader::vector() {
    return {real(), real(), real()};
}

AcGeMatrix3d ShapeReader::matrix() {
    return {AsPoint(vector()), vector(), vector(), vector()};
}

QByteArrayView ShapeReader::block() {
    return take(count());
}

AcGePoint3dArray ShapeReader::points() {
    AcGePoint3dArray values;
    for (std::size_t left = count(); left > 0; --left) values.push_back(AsPoint(vector()));
    return values;
}

Mesh ShapeReader::mesh() {
    Mesh value;
    value.vertices = points();
    value.normals.resize(value.vertices.size());
    for (AcGeVector3d& normal : value.normals) normal = vector();
    ReadIndices(*this, value.triangles, value.vertices.size());
    ReadIndices(*this, value.edges, value.vertices.size());
    for (auto* snaps : {&value.endPoints, &value.midPoints, &value.centres}) *snaps = points();
    value.box = AcDbExtents(points());
    Require(!value.vertices.empty() && !value.box.isEmpty());
    return value;
}

}  // namespace host

// Reading a drawing from its file, and the member of the database that writes it.

#include <future>

#include "host/drawing/database.h"
#include "host/dxf/drawing_reader.h"
#include "host/dxf/drawing_writer.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/group_reader.h"
#include "support/files.h"
#include "support/paths.h"

namespace {

// Far above any real drawing, and below what would exhaust the memory of a common machine.
constexpr qint64 kMostDrawingBytes = 2'000'000'000;

Acad::ErrorStatus Fail(Acad::ErrorStatus status, const QString& sentence, QString* error) {
    if (error) *error = sentence;
    return status;
}

// Past so many bytes, the groups that a drawing was read from take long enough to free that the
// user should not wait for it.
constexpr qsizetype kFreedAside = 4 << 20;

// Frees `sections` beside the work that follows, or when the next drawing is read if no thread is
// to be had. The sections freed before are waited for first, as they are when the program ends.
void FreeAside(host::dxf::Sections sections) {
    static std::future<void> freeing;
    if (freeing.valid()) freeing.wait();
    freeing = std::async(
        std::launch::async | std::launch::deferred,
        [doomed = std::move(sections)]() mutable { host::dxf::Sections().swap(doomed); });
}

// Null for what may be an ASCII DXF file.
const char* BinaryFormat(const QByteArray& bytes) {
    constexpr qsizetype kSignatureSize = 22;
    const QByteArray signature = bytes.left(kSignatureSize);
    if (signature.contains("Binary DXF")) return "a binary DXF file";
    if (signature.startsWith("AC1") || signature.startsWith("AC2")) return "a binary DWG file";
    return nullptr;
}

}  // namespace

namespace host::dxf {

Acad::ErrorStatus ReadDxfFile(AcDbDatabase& database, const QString& path, QString* error) {
    auto bytes = support::ReadRegularFile(path, kMostDrawingBytes, error);
    if (!bytes) return support::FileExists(path) ? Acad::eFileAccessErr : Acad::eFileNotFound;
    const QString shown = support::ResolvePath(path);
    if (const char* format = BinaryFormat(*bytes)) {
        return Fail(Acad::eUnsupportedFileFormat,
                    QString("\"%1\" is %2, which cannot be read. Save it as ASCII DXF in the "
                            "program that made it.")
                        .arg(shown, format),
                    error);
    }
    try {
        Sections sections = ParseSections(*bytes);
        const bool large = bytes->size() > kFreedAside;
        bytes.reset();
        DrawingReader::Read(sections, database);
        if (large) FreeAside(std::move(sections));
        return Acad::eOk;
    } catch (const Damage& damage) {
        return Fail(
            Acad::eBadDxfFile,
            QString("\"%1\" is damaged or no DXF file. At line %2 %3.")
                .arg(shown, QString::number(std::max<qsizetype>(damage.line, 1)), damage.reason),
            error);
    }
}

}  // namespace host::dxf

Acad::ErrorStatus AcDbDatabase::dxfOut(const QString& path, AcDb::AcDbDwgVersion version,
                                       QString* error) const {
    return dxfOut({.path = path, .drawing = true}, version, error);
}

Acad::ErrorStatus AcDbDatabase::dxfOut(const support::Target& target, AcDb::AcDbDwgVersion version,
                                       QString* error,
                                       const std::function<void()>& alongside) const {
    if (modelSpaceId().isNull())
        return Fail(Acad::eNoDatabase, "There is no drawing to save.", error);
    AcDbSaveMemory memory;
    const support::Outcome outcome = support::ReplaceFile(target, [&](QIODevice& device) {
        return host::dxf::DrawingWriter::Write(*this, version == AcDb::kDHL_1009, device, memory,
                                               alongside);
    });
    if (!outcome) return Fail(Acad::eFileWriteError, outcome.error, error);
    rememberSave(std::move(memory));
    return Acad::eOk;
}

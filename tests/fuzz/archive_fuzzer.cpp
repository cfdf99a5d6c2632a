// A web archive. Its digests would stop almost every change, so each input is also taken as a
// stored directory, and as the records of a directory that is given a sound trailer.

#include "stowbay/library/compression.h"
#include "stowbay/library/md5.h"
#include "stowbay/library/std_archive.h"
#include "tests/fuzz/fuzzer.h"

using namespace stowbay;

namespace {

const QByteArray kContent = QByteArray("drawing ").repeated(20);

void ExtractAll(const QByteArray& file) {
    StdArchive archive;
    if (!archive.Open(fuzz::WriteFile("set.web", file))) return;
    for (int i = 0; i < archive.GetFileCount(); ++i) {
        archive.FindFile(archive.GetFileName(i));
        archive.ExtractData(i);
    }
}

QByteArray ArchiveWith(const QByteArray& records) {
    const QByteArray entry = Compress(kContent), directory = Compress(records);
    const ArchiveTrailer trailer{quint32(entry.size()), quint32(records.size()),
                                 Md5Digest(directory)};
    return entry + directory + trailer.ToBytes();
}

}  // namespace

QByteArrayList fuzz::Seeds() {
    const QByteArray entry = Compress(kContent);
    const auto directory = PackedDirectory::Of(
        {{"A\\Bolt.dwg", 0, quint32(entry.size()), quint32(kContent.size()), 1, Md5Digest(entry)}});
    const QByteArray records = Decompress(directory.bytes, directory.rawSize).value();
    return {ArchiveWith(records), directory.ToSideFile({}), records};
}

void fuzz::Read(const QByteArray& input) {
    ExtractAll(input);
    PackedDirectory::FromSideFile(input).Files();
    ExtractAll(ArchiveWith(input));
}

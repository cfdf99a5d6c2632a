/*
 * Packs images into compressed thumbnails of one fixed size and unpacks them again. A preview
 * arrives as a bitmap without a file header: it is measured, gets black and white exchanged in its
 * palette, is decoded by Qt and centred on a black canvas, which then goes through FromImage like
 * any other picture. FromImage and ToImage must agree on the row layout: 15-bit little-endian
 * pixels, bottom row first, kRowBytes to a row.
 */
#include "stowbay/library/thumbnail.h"

#include <QPainter>

#include <algorithm>

#include "stowbay/library/bytes.h"
#include "stowbay/library/compression.h"

namespace stowbay {
namespace {

constexpr int kRowBytes = 512;  // 255 pixels of two bytes, padded
constexpr int kRawSize = kRowBytes * kThumbnailSize.height();
// Clears the top bit, which carries no colour in RGB555.
constexpr quint16 kColourBits = 0x7fff;

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kInfoHeaderSize = 40;
constexpr qint64 kPaletteEntrySize = 4;
constexpr qint64 kMaxPaletteEntries = 256;
constexpr qint64 kMaxPreviewSide = 4096;
constexpr quint32 kUncompressed = 0;
constexpr quint32 kBitFields = 3;
constexpr qint64 kBitFieldsSize = 12;

// Both offsets count from the start of the info header. The palette fills the space between them
// and may be empty.
struct BitmapLayout {
    qint64 palette = 0;  // offsets
    qint64 pixels = 0;
};

// Nothing when the header promises more than the bytes hold.
std::optional<BitmapLayout> LayoutOf(QByteArrayView bitmap) {
    ByteReader header(bitmap);
    const qint64 headerSize = header.Get<quint32>();
    const qint64 width = header.Get<qint32>();
    // A negative height marks rows stored from the top down. It is widened before abs, because the
    // lowest 32-bit value has no positive counterpart.
    const qint64 height = std::abs(qint64(header.Get<qint32>()));
    header.Get<quint16>();  // planes
    const int depth = header.Get<quint16>();
    const quint32 compression = header.Get<quint32>();
    header.GetBytes(3 * sizeof(quint32));  // image size and resolution
    qint64 colours = header.Get<quint32>();
    // A count of 0 stands for the full palette: 2 colours at depth 1, 256 at depth 8.
    if (colours == 0 && depth <= 8) colours = 1 << depth;

    if (header.Failed() || headerSize < kInfoHeaderSize || colours > kMaxPaletteEntries) return {};
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxPreviewSide) return {};

    // The three masks follow a header of exactly 40 bytes, so the palette then starts at 52. A
    // longer header is not followed by separate masks.
    const bool masksFollow = compression == kBitFields && headerSize == kInfoHeaderSize;
    const qint64 palette = headerSize + (masksFollow ? kBitFieldsSize : 0);
    const qint64 pixels = palette + colours * kPaletteEntrySize;
    const bool plainRows = compression == kUncompressed || compression == kBitFields;
    // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, which gives 8 words or 32
    // bytes.
    const qint64 rowBytes = (width * depth + 31) / 32 * 4;
    // The length of compressed rows is not known from the header, so for them just the start of
    // the pixels is checked.
    if (pixels + (plainRows ? rowBytes * height : 0) > bitmap.size()) return {};
    return BitmapLayout{palette, pixels};
}

// White paper becomes the thumbnail's black ground, and black lines stay visible on it.
void ExchangeBlackAndWhite(QByteArray& bitmap, const BitmapLayout& layout) {
    const QByteArray black(3, '\0');
    const QByteArray white(3, '\xff');
    // Compares three bytes of each entry and leaves the fourth alone. A bitmap without a palette
    // passes through unchanged.
    for (qint64 at = layout.palette; at < layout.pixels; at += kPaletteEntrySize) {
        const QByteArray colour = bitmap.mid(at, black.size());
        if (colour == white || colour == black)
            bitmap.replace(at, colour.size(), colour == white ? black : white);
    }
}

QImage DecodePreview(QByteArray bitmap) {
    const auto layout = LayoutOf(bitmap);
    if (!layout) return {};
    ExchangeBlackAndWhite(bitmap, *layout);

    // The decoder expects a whole file, so a header of 2 + 4 + 4 + 4 = 14 bytes goes in front. Its
    // last number counts from the start of the file, hence the 14 added to the pixel offset.
    ByteWriter file;
    file.PutBytes("BM");
    file.Put<quint32>(kFileHeaderSize + bitmap.size());
    file.Put<quint32>(0);
    file.Put<quint32>(kFileHeaderSize + layout->pixels);
    file.PutBytes(bitmap);
    QImage image = QImage::fromData(file.Bytes(), "BMP");
    // A pixel may name a colour that the palette lacks.
    if (image.format() == QImage::Format_Indexed8) image.setColorCount(kMaxPaletteEntries);
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

Thumbnail Thumbnail::FromImage(const QImage& image) {
    if (image.isNull()) return {};
    const QImage pixels =
        image.scaled(kThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB555);
    // Filled with zeros, so that the padding at the end of each row has a defined value.
    QByteArray raw(kRawSize, '\0');
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* from = reinterpret_cast<const quint16*>(pixels.constScanLine(y));
        // Turns the picture upside down: its top row goes to the end of the buffer.
        char* to = raw.data() + (pixels.height() - 1 - y) * kRowBytes;
        for (int x = 0; x < pixels.width(); ++x)
            qToLittleEndian<quint16>(from[x] & kColourBits, to + x * sizeof(quint16));
    }
    return {Compress(raw, Effort::Best), kRawSize, quint32(pixels.width()),
            quint32(pixels.height())};
}

Thumbnail Thumbnail::FromPreview(const QByteArray& bitmap, bool cropBorder) {
    const QImage preview = DecodePreview(bitmap);
    if (preview.isNull()) return {};

    QImage canvas(kThumbnailSize, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    // Negative for a preview larger than the canvas, which is then cut off on both sides. A
    // preview 100 pixels wide on 255 leaves 155 and starts at 77.
    const QSize margins = kThumbnailSize - preview.size();
    const QRect place(QPoint(margins.width() / 2, margins.height() / 2), preview.size());
    const int border = cropBorder ? 1 : 0;
    // With the crop, the source loses one pixel on each side and is stretched over the same place.
    // The painter is a temporary, so it has finished before the canvas is read.
    QPainter(&canvas).drawImage(place, preview,
                                preview.rect().adjusted(border, border, -border, -border));

    Thumbnail thumbnail = FromImage(canvas);
    // Records the preview's own size in place of the canvas size that FromImage filled in.
    thumbnail.width = preview.width();
    thumbnail.height = preview.height();
    return thumbnail;
}

QImage Thumbnail::ToImage() const {
    // Any other raw size is refused before decompression, since the loop below reads kRowBytes for
    // every row.
    const auto raw = rawSize == kRawSize ? Decompress(data, kRawSize) : std::nullopt;
    if (!raw) return {};
    QImage image(kThumbnailSize, QImage::Format_RGB555);
    for (int y = 0; y < image.height(); ++y) {
        // Undoes the row order of FromImage. The image has the full thumbnail size, whatever width
        // and height say.
        const char* row = raw->constData() + (image.height() - 1 - y) * kRowBytes;
        qFromLittleEndian<quint16>(row, image.width(), image.scanLine(y));
    }
    return image;
}

}  // namespace stowbay

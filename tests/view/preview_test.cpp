// The preview that a saved drawing carries: small, and readable by what reads bitmaps.

#include "host/view/preview.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>

#include "../dxf/dxf_fixture.h"
#include "host/drawing/drawing.h"
#include "host/drawing/entities/circle.h"
#include "host/drawing/entities/line.h"
#include "host/drawing/entities/polyline.h"
#include "host/view/palette.h"
#include "host/view/preview_bitmap.h"
#include "support/replacing.h"

namespace {

using namespace host;

constexpr int kFileHeaderBytes = 14;

// As a bitmap file, which QImage reads.
QImage Decoded(const QByteArray& bitmap) {
    // Byte 32 of the info header holds the number of palette entries, four bytes each. It must be
    // written out there, because a zero would put the pixel offset below at 54, where the palette
    // starts.
    const quint32 paletteBytes = qFromLittleEndian<quint32>(bitmap.constData() + 32) * 4;
    QByteArray file("BM");
    // After the two letters come the file size, a reserved zero and the offset of the pixels,
    // which makes 14 bytes. With 256 colours the offset is 14 + 40 + 1024 = 1078.
    for (const quint32 field : {quint32(kFileHeaderBytes + bitmap.size()), 0u,
                                quint32(kFileHeaderBytes + 40 + paletteBytes)}) {
        char bytes[4];
        qToLittleEndian(field, bytes);
        file.append(bytes, sizeof bytes);
    }
    return QImage::fromData(file + bitmap, "BMP").convertToFormat(QImage::Format_RGB32);
}

template <class Entity>
void Add(AcDbDatabase& drawing, Entity entity) {
    AppendEntity(drawing.modelSpaceId(), std::make_unique<Entity>(std::move(entity)));
}

// Random pixels are the hard case for the encoder: hardly any runs to shorten and, at larger
// sizes, far more than 256 colours. The top byte is set so that each pixel is opaque.
QImage Noise(QSize size) {
    QImage noise(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            noise.setPixel(x, y, QRandomGenerator::global()->generate() | 0xff000000);
    }
    return noise;
}

TEST(PreviewBitmap, IsRunLengthEncodedInTwoHundredFiftySixColours) {
    AcDbDatabase drawing;
    for (const double radius : {1.0, 0.5})
        Add(drawing, AcDbCircle(AcGePoint3d(), AcGeVector3d::kZAxis, radius));
    const QImage picture = RenderPreview(drawing);
    const QByteArray bitmap = PreviewBitmap(drawing);
    EXPECT_EQ(qFromLittleEndian<quint16>(bitmap.constData() + 14), 8);   // bits per pixel
    EXPECT_EQ(qFromLittleEndian<quint32>(bitmap.constData() + 16), 1u);  // run-length encoded
    EXPECT_LT(bitmap.size(), 10'000);
    // QImage equality also depends on the format, so both sides are RGB32. The match is exact: no
    // colour of this picture may be lost to the palette.
    EXPECT_EQ(Decoded(bitmap), picture.convertToFormat(QImage::Format_RGB32));
}

TEST(PreviewBitmap, StaysSmallForAnyPicture) {
    for (const QImage& picture : {Noise(kPreviewSize), Noise({1000, 800}), Noise({1, 1})}) {
        const QByteArray bitmap = EncodePreviewBitmap(picture);
        EXPECT_LE(bitmap.size(), kMostPreviewBytes);
        const QImage decoded = Decoded(bitmap);
        // A null image has width 0 and would pass the width check, so decoding is asserted first.
        // The width may shrink to meet the byte limit but must not grow.
        ASSERT_FALSE(decoded.isNull());
        EXPECT_LE(decoded.width(), picture.width());
    }
}

TEST(Preview, OfManyEntitiesShowsTheLargest) {
    AcDbDatabase drawing;
    constexpr int kShortLines = 30'000;  // in the lower left quarter
    for (int i = 0; i < kShortLines; ++i) {
        // 200 lines to a row give 150 rows, so the lines stay within 4 by 3 units of the 10 by 10
        // square added below.
        const int row = i / 200;
        const AcGePoint3d start(i % 200 * 0.02, row * 0.02, 0);
        Add(drawing, AcDbLine(start, start + AcGeVector3d(0.01, 0.01, 0)));
    }
    // Added last, so a preview that kept just the first entities would miss it.
    Add(drawing, AcDbPolyline({{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}}, true));
    const QImage picture = RenderPreview(drawing, {100, 100});
    // Image rows run downwards, so this pixel is near (7.5, 7.5) in the model, where no short line
    // reaches and ink can come only from the square.
    EXPECT_EQ(picture.pixel(75, 25), FaceColour(kForeground));  // filled, as a closed outline is
}

// Laid out in a grid, as plans are, with the large circles in every 100th column.
TEST_F(Dxf, ThePreviewOfALargeDrawingIsTheSameWheneverItIsSavedAndShowsAllOfIt) {
    AcDbDatabase drawing;
    constexpr int kColumns = 500, kCircles = 60'000;
    for (int i = 0; i < kCircles; ++i) {
        const int column = i % kColumns, row = i / kColumns;
        const AcGePoint3d centre(column, row, 0);
        // 500 columns are a multiple of 100, so the large circles fall in the same five columns of
        // every row: 99, 199, 299, 399 and 499.
        Add(drawing, AcDbCircle(centre, AcGeVector3d::kZAxis, i % 100 == 99 ? 0.45 : 0.2));
    }
    StorePreview(drawing);
    const QByteArray saved = drawing.thumbnailBitmap();
    StorePreview(drawing);
    EXPECT_EQ(drawing.thumbnailBitmap(), saved);
    const auto opened = Reopen(drawing);
    // Storing again over an existing preview, and storing after a reload, must both give the same
    // bytes, so the choice of what to draw cannot hang on state that a save and reload would
    // change.
    StorePreview(*opened);
    EXPECT_EQ(opened->thumbnailBitmap(), saved);

    // Drawn in each tenth of its width, not only in the columns of the large circles.
    const QImage picture = RenderPreview(drawing, {kColumns, 120});
    int touched = 0;
    for (int x = 0; x < kColumns; ++x) {
        bool drawn = false;
        for (int y = 0; y < picture.height() && !drawn; ++y) drawn = picture.pixel(x, y) != kPaper;
        touched += drawn;
    }
    // At about one pixel to a column, five columns of large circles come nowhere near 250, so the
    // small circles must be drawn across the width too.
    EXPECT_GT(touched, kColumns / 2);
}

TEST_F(Dxf, ASavedPreviewTakesAFewKilobytesAndOtherProgramsReadTheFile) {
    AcDbDatabase drawing;
    Add(drawing, AcDbCircle(AcGePoint3d(), AcGeVector3d::kZAxis, 1));
    StorePreview(drawing);
    ASSERT_EQ(drawing.dxfOut(Path()), Acad::eOk);
    const QByteArray file = harness::ReadFile(Path());
    const qsizetype preview = file.indexOf("THUMBNAILIMAGE");
    // indexOf gives -1 when the section is missing, which would make the length below meaningless.
    ASSERT_GT(preview, 0);
    EXPECT_LT(file.indexOf("ENDSEC", preview) - preview, 10'000);
    Audit();
    EXPECT_EQ(Open()->thumbnailBitmap(), drawing.thumbnailBitmap());
}

// The preview is drawn on one thread while another writes the rest of the file; the header and
// the model's view take the extents that the preview measured.
TEST_F(Dxf, APreviewDrawnWhileTheFileIsWrittenGivesTheFileOfAPreviewDrawnBefore) {
    const QStringList drawings =
        QDir(harness::SourcePath("tests/dxf/drawings")).entryList({"*.dxf"});
    // Without this an empty folder would run no comparison and still pass.
    ASSERT_FALSE(drawings.isEmpty());
    for (const QString& name : drawings) {
        SCOPED_TRACE(name.toStdString());
        const QString source = harness::SourcePath("tests/dxf/drawings/" + name);
        // Each way of saving gets its own database read from the same source, so the preview
        // stored in one cannot reach the other. False leaves out the default contents, as the file
        // supplies them.
        AcDbDatabase before(false), alongside(false);
        ASSERT_EQ(host::dxf::ReadDxfFile(before, source), Acad::eOk);
        ASSERT_EQ(host::dxf::ReadDxfFile(alongside, source), Acad::eOk);
        StorePreview(before);
        ASSERT_EQ(before.dxfOut(Path("before.dxf")), Acad::eOk);
        // Holds the database by reference and is handed to dxfOut, so the preview is stored during
        // the write instead of ahead of it as for the other file.
        const auto preview = [&] { StorePreview(alongside); };
        ASSERT_EQ(alongside.dxfOut({.path = Path("alongside.dxf"), .drawing = true},
                                   AcDb::kDHL_CURRENT, nullptr, preview),
                  Acad::eOk);
        // Comparing whole files also catches a header or view written before the measured extents
        // were ready, not just a differing thumbnail.
        EXPECT_EQ(harness::ReadFile(Path("alongside.dxf")), harness::ReadFile(Path("before.dxf")));
    }
}

}  // namespace

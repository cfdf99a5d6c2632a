/*
 * Draws small scenes into images and reads pixels back, so colour, hiding, frozen layers and
 * filling are judged by what reaches the picture. The stage tests edit the drawing between
 * pictures and expect the next picture to show the edit. The last test needs no stage and renders
 * a fresh database straight to a preview.
 */
#include "frame_fixture.h"
#include "host/drawing/entities/circle.h"
#include "host/drawing/entities/viewport.h"
#include "host/view/preview.h"
#include "host/view/sheet_stage.h"

namespace {

using namespace host;

using Pictures = TwoBars;

// The 5 by 5 patch absorbs rounding of the projected point. QImage::copy fills what lies outside
// the picture with zero pixels, which need not match paper, so the point should lie at least two
// pixels inside.
bool HasInkNear(const QImage& picture, QPointF pixel) {
    const QImage patch = picture.copy(QRect(pixel.toPoint() - QPoint(2, 2), QSize(5, 5)));
    QImage blank(patch.size(), patch.format());
    blank.fill(kPaper);
    return patch != blank;
}

TEST_F(Pictures, ColoursFollowLayersAndNothingIsMeshedAgain) {
    Add(std::make_unique<AcDbCircle>(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 1));
    Refresh();
    const std::vector<Piece> before = m_stage.TheScene().pieces;
    OpenForWrite<AcDbLayerTableRecord>(m_database.layerZero())->setColorIndex(5);
    OpenForWrite<AcDbEntity>(m_upper)->setColorIndex(1);

    const QImage picture = PictureOf(m_stage);
    const QRgb upper = picture.pixel(At(5, 5).toPoint());
    const QRgb lower = picture.pixel(At(1, 5).toPoint());
    EXPECT_GT(qRed(upper), 2 * qBlue(upper));
    EXPECT_GT(qBlue(lower), 2 * qRed(lower));
    // Comparing by mesh alone lets a piece's other members change, while the number, order and
    // meshes of the pieces must stay.
    EXPECT_TRUE(
        std::ranges::equal(before, m_stage.TheScene().pieces, {}, &Piece::mesh, &Piece::mesh));
}

TEST_F(Pictures, AViewportHidesLinesAndItsFrozenLayers) {
    const AcDbObjectId layer = AddRecord<AcDbLayerTableRecord>(m_database, "Upper")->objectId();
    OpenForWrite<AcDbEntity>(m_upper)->setLayer(layer);
    m_database.layoutManager()->createLayout("Sheet");
    const AcDbObjectId paper = m_database.layoutManager()->findLayoutBlock("Sheet");
    const auto viewport = AppendEntity(paper, std::make_unique<AcDbViewport>());
    viewport->setCenterPoint({5, 4, 0});
    viewport->setWidth(6);
    viewport->setHeight(6);
    viewport->setViewCenter({5, 5});
    viewport->setViewHeight(12);

    SheetStage sheet(paper);
    const auto shows = [&](const AcGePoint3d& inModel) {
        const QImage picture = PictureOf(sheet);
        return HasInkNear(picture, sheet.TheCamera().ToPixel(viewport->modelToPaper() * inModel));
    };
    // The viewport fits 12 model units into 6 of paper, a scale of one half about the view centre
    // (5, 5). This point lands at (5, 3.5) on the sheet and the next at (4, 5.5), both inside the
    // frame.
    const AcGePoint3d coveredEdge(5, 4, 1);
    const AcGePoint3d upperEdge(3, 8, 2);
    EXPECT_TRUE(shows(coveredEdge));
    viewport->setVisualStyle(LookUp(m_database.visualStyleDictionaryId(), kHiddenStyleName));
    EXPECT_FALSE(shows(coveredEdge));
    EXPECT_TRUE(shows(upperEdge));
    viewport->freezeLayersInViewport({layer});
    // With the covering layer frozen nothing lies over the lower edge, so it returns although the
    // hidden style is still set.
    EXPECT_TRUE(shows(coveredEdge));
    EXPECT_FALSE(shows(upperEdge));
}

TEST(Preview, AFlatDrawingIsFaceOnAndFilledAroundItsHoles) {
    AcDbDatabase database;
    for (const double radius : {1.0, 0.5}) {
        AppendEntity(database.modelSpaceId(),
                     std::make_unique<AcDbCircle>(AcGePoint3d(), AcGeVector3d::kZAxis, radius));
    }
    const QImage picture = RenderPreview(database, {100, 100});
    EXPECT_EQ(picture.pixel(50, 50), kPaper);
    // The hole ends about 25 pixels from the centre and the disc at most 50, so 33 pixels up and
    // 33 across both hit the ring. A tilted view would squash one direction.
    EXPECT_EQ(picture.pixel(50, 17), FaceColour(kForeground));
    EXPECT_EQ(picture.pixel(83, 50), FaceColour(kForeground));

    constexpr char kInfoHeaderBytes = 40;
    EXPECT_EQ(PreviewBitmap(AcDbDatabase()).front(), kInfoHeaderBytes);
}

}  // namespace

// Pictures through the graphics card, as the window draws them. They run under an X server of
// their own, and are skipped where it has no OpenGL.

#include "../frame_fixture.h"

namespace {

using namespace host;

// A mesh is sent once, its buffers go with its entity, and what takes its place is drawn from
// buffers of its own, while what stays keeps its own.
TEST(CardPictures, WhatReplacesAnErasedSolidIsDrawnAsItIs) {
    const auto renderer = GlRenderer::Create();
    if (!renderer) GTEST_SKIP() << "There is no OpenGL here.";
    AcDbDatabase database;
    // Large and blue, or small and red; each of its own size, so that none shares a mesh.
    const auto addBox = [&](int round) {
        const bool large = round % 2 == 0;
        auto solid = std::make_unique<AcDb3dSolid>();
        const double width = (large ? 8 : 2) + 0.1 * round;
        solid->createBox(width, width, 1);
        solid->setColorIndex(large ? 5 : 1);
        return AppendEntity(database.modelSpaceId(), std::move(solid))->objectId();
    };
    AcDbObjectId box = addBox(0);
    auto kept = std::make_unique<AcDb3dSolid>();  // green, in a corner, all along
    kept->createBox(1, 1, 1);
    kept->transformBy(AcGeMatrix3d::translation({-4.5, -4.5, 0}));
    kept->setColorIndex(3);
    AppendEntity(database.modelSpaceId(), std::move(kept));
    ModelStage stage(database.modelSpaceId(), renderer.get());
    stage.LookFrom(AcGeVector3d::kZAxis);
    std::size_t sentFirst = 0;
    for (int round = 0; round < 6; ++round) {
        const QImage picture = PictureOf(stage);
        const QRgb middle = picture.pixel(stage.TheCamera().ToPixel({0, 0, 1}).toPoint());
        const bool large = round % 2 == 0;
        EXPECT_GT(large ? qBlue(middle) : qRed(middle), 2 * (large ? qRed(middle) : qBlue(middle)))
            << round;
        const QRgb aside = picture.pixel(stage.TheCamera().ToPixel({3, 3, 1}).toPoint());
        EXPECT_EQ(qBlue(aside) > 2 * qRed(aside), large) << round;  // else the grid's grey
        const QRgb corner = picture.pixel(stage.TheCamera().ToPixel({-4.5, -4.5, 1}).toPoint());
        EXPECT_GT(qGreen(corner), 2 * qRed(corner)) << round;
        if (round == 0) sentFirst = renderer->MeshesSent();
        EXPECT_EQ(renderer->MeshesSent(), sentFirst + round) << round;  // the new box's alone
        OpenForWrite<AcDbEntity>(box)->erase();
        box = addBox(round + 1);
    }
}

}  // namespace

// Saving and opening frames of extrusions that carry as much xdata as placed parts do.

#include <QTemporaryDir>

#include "bench/bench.h"
#include "host/drawing/drawing.h"
#include "host/drawing/entities/polyline.h"
#include "host/solids/solid.h"

namespace {

constexpr int kKeys = 20;
constexpr int kLengths = 200;

void FillFrame(AcDbDatabase& drawing, int members) {
    const BulgeLoop section{{{0, 0}, 0}, {{1, 0}, 0.4}, {{1, 1}, 0}, {{0, 1}, 0}};
    const auto region = AcDbRegion::createFromCurves(AcDbPolyline(section, true));
    for (int i = 0; i < members; ++i) {
        const auto bar = AppendEntity(drawing.modelSpaceId(), std::make_unique<AcDb3dSolid>());
        bar->extrude(*region, 10 + i % kLengths);
        for (int key = 0; key < kKeys; ++key) {
            resbuf value{nullptr, short(key % 2 ? 1000 : 1011), {"15LT1515", {0.75, 0.75, 12.5}}};
            resbuf name{&value, 1001, {QString("KEY-%1").arg(key)}};
            bar->setXData(&name);
        }
        bar->transformBy(AcGeMatrix3d::rotation(i, {1, 2, 3}, {i * 2.0, 0, 0}));
    }
}

struct Times {
    double save;
    double open;
};

Times MeasureFrame(int members) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("frame.dxf");
    AcDbDatabase drawing;
    FillFrame(drawing, members);
    return {bench::Seconds([&] { drawing.dxfOut(path); }, 3),
            bench::Seconds([&] { AcDbDatabase(false).readDwgFile(path); }, 3)};
}

}  // namespace

void bench::Measure() {
    const Times small = MeasureFrame(2'000);
    const Times large = MeasureFrame(20'000);
    Heading("Drawing files");
    Row("save 2,000 extrusions", small.save, 0.3, "s");
    Row("open 2,000 extrusions", small.open, 0.3, "s");
    RatioRow("save 20,000 against 2,000", large.save, small.save, 15);
    RatioRow("open 20,000 against 2,000", large.open, small.open, 15);
}

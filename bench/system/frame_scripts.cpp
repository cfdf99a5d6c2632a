#include "bench/system/frame_scripts.h"

#include "support/paths.h"

namespace bench {
namespace {

constexpr int kBarsPerRectangle = 4;
constexpr int kSizesPerRow = 10;
constexpr int kSizes = kSizesPerRow * kSizesPerRow;
constexpr double kSide = 1.5;  // of the profile
constexpr double kPitch = 60;

struct Rectangle {
    double left, right;  // where the stiles begin along x
    double bottom, top;  // where the rails begin along y
    double z;

    double RailLength() const { return right - left - kSide; }
    double StileLength() const { return top - bottom + kSide; }
};

std::vector<Rectangle> Rectangles(int extrusions) {
    std::vector<Rectangle> rectangles;
    for (int i = 0; i < extrusions / kBarsPerRectangle; ++i) {
        const int size = i % kSizes, storey = i / kSizes;
        const int column = size % kSizesPerRow, row = size / kSizesPerRow;
        const double x = column * kPitch, y = row * kPitch, growth = size / 8.0;
        rectangles.push_back({x, x + 12 + growth, y, y + 30 + growth, storey * kSide});
    }
    return rectangles;
}

// As the block library does before it runs a command.
QString Choose(const QString& drawing) {
    return "(setq stowbay_filename \"" + support::ProductFolder() + "Library/" + drawing +
           "\" stowbay_repeat nil)\n";
}

QString ChooseProfile() {
    return Choose("Profiles15/15LT1515.dxf");
}

QString Point(double x, double y, double z) {
    return QString("%1,%2,%3\n").arg(x).arg(y).arg(z);
}

QString Place(const QString& start, double length) {
    return "VLENPLACER\n" + start + "0\n" + QString::number(length) + '\n';
}

}  // namespace

QString PlacingScript(int extrusions) {
    // Extrusions run along the z axis of the UCS.
    QString rails = "UCS W UCS Y 90\n";
    QString stiles = "UCS W UCS X -90\n";
    for (const Rectangle& it : Rectangles(extrusions)) {
        for (const double y : {it.bottom, it.top})
            rails += Place(Point(-it.z - kSide, y, it.left + kSide), it.RailLength());
        for (const double x : {it.left, it.right})
            stiles += Place(Point(x, -it.z - kSide, it.bottom), it.StileLength());
    }
    return ChooseProfile() + rails + stiles + "UCS W\n";
}

QString FasteningScript(int extrusions) {
    constexpr double kHalf = kSide / 2;
    QString script = Choose("EndFasteners/15VD6101.dxf");
    for (const Rectangle& it : Rectangles(extrusions)) {
        for (const double y : {it.bottom, it.top}) {
            for (const double x : {it.left, it.right}) {
                script += "PLACEENDFAST\n" +
                          Point((it.left + it.right) / 2, y + kHalf, it.z + kHalf) +
                          Point(x + kHalf, (it.bottom + it.top) / 2, it.z + kHalf);
            }
        }
    }
    return script;
}

QString OneMorePartScript() {
    return ChooseProfile() + Place(Point(-kPitch, 0, 0), kPitch);
}

}  // namespace bench

#include "bench/system/frame_scripts.h"

#include "support/paths.h"

namespace bench {
namespace {

constexpr int kBarsPerRectangle = 4;
constexpr int kSizesPerRow = 10;
constexpr int kSizes = kSizesPerRow * kSizesPerRow;
constexpr double kSide = 1.5;  // of the profile
constexpr double kHalf = kSide / 2;
constexpr double kPitch = 60;

constexpr int kRectanglesPerPanel = 5;
constexpr int kPanelSizes = kSizes / kRectanglesPerPanel;

constexpr int kExtrusionsPerFoot = 100;
constexpr int kFootLengths = 5;
constexpr double kFeetX = -2 * kPitch;  // clear of the frame and of one more part
constexpr double kFootSpacing = 3;
constexpr double kShortestFoot = 12;
constexpr double kFootGrowth = 3;
constexpr double kMiterAngle = 45;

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
QString Choose(const QString& folder, const QString& part) {
    return "(setq stowbay_name \"" + part + "\" stowbay_filename \"" + support::ProductFolder() +
           "Library/" + folder + '/' + part + ".dxf\" stowbay_repeat nil)\n";
}

QString ChooseProfile() {
    return Choose("Profiles15", "15LT1515");
}

QString Point(double x, double y, double z) {
    return QString("%1,%2,%3\n").arg(x).arg(y).arg(z);
}

QString Place(const QString& start, double length) {
    return "VLENPLACER\n" + start + "0\n" + QString::number(length) + '\n';
}

// Feet stand in a row along y, from the ground up.
struct Foot {
    double y;
    double length;
};

std::vector<Foot> Feet(int extrusions) {
    std::vector<Foot> feet;
    for (int i = 0; i < extrusions / kExtrusionsPerFoot; ++i)
        feet.push_back({i * kFootSpacing, kShortestFoot + (i % kFootLengths) * kFootGrowth});
    return feet;
}

// Spread in rows over the sheet, each text up and to the right of its arrow.
QString Leaders(int count) {
    constexpr int kColumns = 16;
    constexpr double kLeft = 1, kBottom = 1, kColumnPitch = 0.6, kRowPitch = 0.45;
    constexpr double kRise = 0.2;
    QString script;
    for (int i = 0; i < count; ++i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        const double x = kLeft + column * kColumnPitch;
        const double y = kBottom + row * kRowPitch;
        script += QString("%1,%2\n%3,%4\n").arg(x).arg(y).arg(x + kColumnPitch / 2).arg(y + kRise);
    }
    return script;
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
    QString script = Choose("EndFasteners", "15VD6101");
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

QString PanelScript(int extrusions) {
    QString script = Choose("Panels", "13PN7101");
    const std::vector<Rectangle> rectangles = Rectangles(extrusions);
    for (std::size_t i = 0; i < rectangles.size(); i += kRectanglesPerPanel) {
        const Rectangle& it = rectangles[i];
        const double middleX = (it.left + kSide + it.right) / 2;
        const double middleY = (it.bottom + it.top + kSide) / 2;
        const double z = it.z + kHalf;
        // The slot of the lower rail that faces the opening, then the others anticlockwise.
        script += "VAREAPLACER\n!click \"Rubber Panel Gasket\"\n!click OK\n" +
                  Point(middleX, it.bottom + kSide, z) + '\n' +
                  Point(it.right + kHalf, middleY, z) + Point(middleX, it.top + kHalf, z) +
                  Point(it.left + kHalf, middleY, z) + '\n';
    }
    return script;
}

int PanelCount(int extrusions) {
    const int rectangles = extrusions / kBarsPerRectangle;
    return (rectangles + kRectanglesPerPanel - 1) / kRectanglesPerPanel;
}

QString MiterScript(int extrusions) {
    QString script = ChooseProfile();
    for (const Foot& it : Feet(extrusions)) script += Place(Point(kFeetX, it.y, 0), it.length);
    // Each is picked by its face towards -y, near the top end, which is the one cut.
    constexpr double kFromEnd = 0.5;
    for (const Foot& it : Feet(extrusions))
        script += "DOMITER\n" + Point(kFeetX + kHalf, it.y, it.length - kFromEnd) +
                  QString("!set Angle %1\n!click OK\n").arg(kMiterAngle);
    return script;
}

int FootCount(int extrusions) {
    return std::ssize(Feet(extrusions));
}

QString ExtrusionTagScript() {
    // Rails and stiles of each size, and the feet.
    return "KVROTAG\n" + Leaders(2 * kSizes + kFootLengths);
}

QString PanelTagScript() {
    return "KVROPTAG\n" + Leaders(kPanelSizes);
}

QString ShowLastPartSheets() {
    return QString("LAYOUT\nP%1\nLAYOUT\nS%2\n").arg(kPanelSizes).arg(kFootLengths);
}

QString OneMorePartScript() {
    return ChooseProfile() + Place(Point(-kPitch, 0, 0), kPitch);
}

}  // namespace bench

#include "data/parts/tool/t_slot_section.h"

#include <array>
#include <numbers>

#include "data/parts/tool/outlines.h"

namespace parts {
namespace {

constexpr double kQuarterTurnBulge = std::numbers::sqrt2 - 1;

// Coordinates that run along a line, and to the left of it.
struct Frame {
    AcGePoint2d origin;
    double dx = 0;
    double dy = 0;

    AcGePoint2d At(double along, double left) const {
        return {origin.x + along * dx - left * dy, origin.y + along * dy + left * dx};
    }
};

// How far a web's side lies from its cell's diagonal, measured along either axis.
double WebOffset(const SectionStyle& style) {
    return style.web / std::numbers::sqrt2;
}

void AppendSlot(BulgeLoop& outline, const SectionStyle& style, const Frame& face, double centre) {
    const double webAtFace = style.pitch / 2 - WebOffset(style);
    // One side, from the face to the floor, as distance from the centre and depth.
    const std::array<AcGePoint2d, 5> side{{
        {style.opening / 2, 0},
        {style.opening / 2, style.lip},
        {style.cavity / 2, style.lip},
        {style.cavity / 2, webAtFace - style.cavity / 2},
        {webAtFace - style.depth, style.depth},
    }};
    for (const AcGePoint2d& point : side) outline.push_back({face.At(centre - point.x, point.y)});
    for (auto point = side.rbegin(); point != side.rend(); ++point) {
        outline.push_back({face.At(centre + point->x, point->y)});
    }
}

// The outline and the hollow corners.
std::vector<BulgeLoop> Perimeter(const SectionStyle& style, int columns, int rows) {
    const double width = columns * style.pitch;
    const double height = rows * style.pitch;
    const std::array<Frame, 4> faces{
        {{{0, 0}, 1, 0}, {{width, 0}, 0, 1}, {{width, height}, -1, 0}, {{0, height}, 0, -1}}};
    const double hollowEnd = (style.pitch - style.cavity) / 2 - style.wall;

    std::vector<BulgeLoop> loops(1);
    for (const Frame& face : faces) {
        BulgeLoop& outline = loops.front();
        outline.push_back({face.At(0, style.radius), kQuarterTurnBulge});
        outline.push_back({face.At(style.radius, 0)});
        for (int slot = 0; slot < (face.dx != 0 ? columns : rows); ++slot) {
            AppendSlot(outline, style, face, (slot + 0.5) * style.pitch);
        }
        if (style.wall > 0) {
            loops.push_back(
                Rectangle(face.At(style.wall, style.wall), face.At(hollowEnd, hollowEnd)));
        }
    }
    return loops;
}

// Between the core at the frame's origin and the next one. On each side it ends at the outer wall,
// or else in a point where four webs meet.
BulgeLoop Void(const SectionStyle& style, const Frame& cell, bool wallOnLeft, bool wallOnRight) {
    const double half = style.pitch / 2;
    const double core = half - style.depth;
    const double web = WebOffset(style);
    BulgeLoop loop;
    for (const int side : {1, -1}) {
        const auto add = [&](double along, double out) {
            loop.push_back({cell.At(half + side * along, side * out)});
        };
        add(-style.depth, core - web);
        if (side > 0 ? wallOnLeft : wallOnRight) {
            add(web - style.lip, half - style.lip);
            add(style.lip - web, half - style.lip);
        } else {
            add(0, half - web);
        }
        add(style.depth, core - web);
    }
    return loop;
}

}  // namespace

std::vector<BulgeLoop> TSlotSection(const SectionStyle& style, int columns, int rows) {
    std::vector<BulgeLoop> loops = Perimeter(style, columns, rows);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const AcGePoint2d centre{(column + 0.5) * style.pitch, (row + 0.5) * style.pitch};
            const bool lastColumn = column == columns - 1;
            const bool lastRow = row == rows - 1;
            loops.push_back(Circle(centre, style.bore));
            if (!lastColumn) loops.push_back(Void(style, {centre, 1, 0}, lastRow, row == 0));
            if (!lastRow) loops.push_back(Void(style, {centre, 0, 1}, column == 0, lastColumn));
        }
    }
    return loops;
}

}  // namespace parts

#include "host/view/preview.h"

#include <QGuiApplication>
#include <QPainterPath>

#include "host/drawing/block.h"
#include "host/view/preview_bitmap.h"
#include "host/view/software_renderer.h"
#include "host/view/vector_painter.h"

namespace host {

namespace {

constexpr double kFilledShare = 0.88;
constexpr double kFlatness = 1e-6;  // thickness over size
// Past so many, only some entities are drawn, and block references become boxes. A preview of
// 255 by 188 pixels shows no more, and then costs a small part of a save.
constexpr std::size_t kMostEntities = 4'000;

std::optional<AcGeVector3d> FaceOnDirection(const AcDbExtents& box) {
    const AcGeVector3d size = box.size();
    for (const auto& direction :
         {AcGeVector3d::kZAxis, -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis}) {
        if (std::abs(size.dotProduct(direction)) <= kFlatness * size.length()) return direction;
    }
    return std::nullopt;
}

QPolygonF OutlineOf(const AcDbCurve& curve, const Camera& camera) {
    QPolygonF outline;
    for (const AcDbCurve::Edge& edge : curve.edges()) {
        if (const auto* arc = std::get_if<AcGeCircArc3d>(&edge)) {
            for (const AcGePoint3d& point : arc->samplePoints()) outline << camera.ToPixel(point);
        } else {
            outline << camera.ToPixel(std::get<AcGeLineSeg3d>(edge).startPoint());
        }
    }
    return outline;
}

void FillClosedOutlines(QPainter& painter, const Scene& scene, const Camera& camera) {
    QPainterPath path;
    for (const Piece& piece : scene.pieces) {
        const auto curve = OpenForRead<AcDbCurve>(piece.entity);
        if (curve && curve->isClosed()) path.addPolygon(OutlineOf(*curve, camera));
    }
    painter.fillPath(path, QColor(FaceColour(kForeground)));
}

// About `most` of the indices below `count`, in their order. They are spread at random, yet the
// same each time, for an even step would choose whole columns of a drawing laid out in a grid.
std::vector<std::size_t> Spread(std::size_t count, std::size_t most) {
    std::vector<std::size_t> kept;
    const double share = double(most) / double(std::max(count, most));
    const auto below = std::uint64_t(share * double(std::numeric_limits<std::uint32_t>::max()));
    for (std::size_t i = 0; i < count; ++i) {
        // splitmix64's mixing of the index
        std::uint64_t z = (i + 1) * 0x9e3779b97f4a7c15ULL;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        if (((z ^ (z >> 31)) & std::numeric_limits<std::uint32_t>::max()) <= below)
            kept.push_back(i);
    }
    return kept;
}

// Half of them the largest, the other half a share of the rest, which keeps the look of a dense
// plan. In the order of the drawing, for what is drawn later covers what is drawn earlier. They
// depend on the entities alone, so that a drawing saved twice has the same preview. Their boxes
// are those that the file's header needs too.
AcDbObjectIdArray ChosenEntities(const AcDbDatabase& database) {
    const auto& boxes = database.entityExtents();
    if (boxes.size() <= kMostEntities) return {};
    std::vector<std::pair<double, std::size_t>> bySize;
    bySize.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
        bySize.emplace_back(-boxes[i].second.size().length(), i);
    const auto largest = bySize.begin() + kMostEntities / 2;
    std::ranges::nth_element(bySize, largest);
    // Marks in the order of the drawing, which spares sorting what is kept.
    std::vector<bool> kept(boxes.size());
    for (auto it = bySize.begin(); it != largest; ++it) kept[it->second] = true;
    std::vector<std::size_t> rest;
    rest.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!kept[i]) rest.push_back(i);
    }
    for (const std::size_t index : Spread(rest.size(), kMostEntities - kMostEntities / 2))
        kept[rest[index]] = true;
    AcDbObjectIdArray ids;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (kept[i]) ids.push_back(boxes[i].first);
    }
    return ids;
}

Scene PreviewScene(const AcDbDatabase& database) {
    SceneBuilder builder;
    builder.SetBudget(kMostEntities);
    const AcDbObjectIdArray chosen = ChosenEntities(database);
    return chosen.empty() ? builder.Build(database.modelSpaceId()) : builder.Build(chosen);
}

}  // namespace

QImage RenderPreview(const AcDbDatabase& database, QSize size,
                     std::optional<AcGeVector3d> towardsViewer) {
    const Scene scene = PreviewScene(database);
    const AcGePoint3dArray hull = scene.Hull();
    const auto faceOn = towardsViewer ? std::nullopt : FaceOnDirection(AcDbExtents(hull));
    Camera camera;
    camera.Resize(size);
    camera.LookFrom(towardsViewer.value_or(faceOn.value_or(kSouthEast)));
    camera.Fit(hull, kFilledShare);

    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kPaper);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (faceOn) FillClosedOutlines(painter, scene, camera);
    painter.drawImage(0, 0, RenderInSoftware(scene, camera, {}));
    const bool hasFonts = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (hasFonts) PaintTexts(painter, scene, camera);
    return picture;
}

QByteArray PreviewBitmap(const AcDbDatabase& database, QSize size,
                         std::optional<AcGeVector3d> towardsViewer) {
    return EncodePreviewBitmap(RenderPreview(database, size, towardsViewer));
}

void StorePreview(AcDbDatabase& database) {
    database.setThumbnailBitmap(PreviewBitmap(database));
}

}  // namespace host

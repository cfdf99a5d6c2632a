#include "host/drawing/internal/extents_sink.h"

#include "host/drawing/flattening_sink.h"

namespace host {
namespace {

bool RunsAlongAnAxis(const AcGeVector3d& v) {
    return (v.x != 0) + (v.y != 0) + (v.z != 0) <= 1;
}

class ExtentsSink : public FlatteningSink {
public:
    AcDbExtents box;

protected:
    void worldPoint(const AcGePoint3d& position) override { box.addPoint(position); }

    void worldPolyline(std::span<const AcGePoint3d> points, bool) override {
        box.addExt(AcDbExtents(points));
    }

    // Exact: its ends, and the points between them where it turns back along an axis.
    void worldArc(const AcGeCircArc3d& arc) override {
        box.addExt({arc.startPoint(), arc.endPoint()});
        const double from = std::min(arc.startAngle, arc.startAngle + arc.sweep);
        for (int axis = 0; axis < 3; ++axis) {
            const double peak = std::atan2(arc.plane.yAxis()[axis], arc.plane.xAxis()[axis]);
            for (const double angle : {peak, peak + kPi}) {
                const bool reached = NormalizedAngle(angle - from) <= std::abs(arc.sweep);
                if (reached) box.addPoint(arc.evalPoint(angle));
            }
        }
    }

    void worldText(const TextRun& run) override {
        box.addExt({run.origin, run.origin + run.up});
        box.addExt({run.origin + run.advance, run.origin + run.advance + run.up});
    }

    void worldMesh(const MeshPointer& mesh, const AcGeMatrix3d& placement) override {
        if (RunsAlongAnAxis(placement.xAxis()) && RunsAlongAnAxis(placement.yAxis()) &&
            RunsAlongAnAxis(placement.zAxis()) && !mesh->box.isEmpty()) {
            box.addExt({placement * mesh->box.minPoint(), placement * mesh->box.maxPoint()});
            return;
        }
        for (const AcGePoint3d& vertex : mesh->vertices) box.addPoint(placement * vertex);
    }

    void worldFill(std::span<const AcGePoint3dArray> loops, double) override {
        for (const AcGePoint3dArray& loop : loops) worldPolyline(loop, true);
    }

    void worldPattern(std::span<const AcGePoint3d> strokes) override {
        worldPolyline(strokes, false);
    }
};

}  // namespace

AcDbExtents MeasureEntity(const AcDbEntity& entity) {
    ExtentsSink sink;
    entity.draw(sink);
    return sink.box;
}

AcDbExtents MeasureSpace(AcDbObjectId block) {
    ExtentsSink sink;
    sink.space(block);
    return sink.box;
}

}  // namespace host

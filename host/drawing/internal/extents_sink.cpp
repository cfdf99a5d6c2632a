#include "host/drawing/internal/extents_sink.h"

#include "host/drawing/block.h"
#include "host/drawing/flattening_sink.h"

namespace host {
namespace {

// Past so many entities, block references count with the boxes of their definitions. Those are
// exact but for the rotation of what they nest.
constexpr double kMostWalked = 300'000;

bool RunsAlongAnAxis(const AcGeVector3d& v) {
    return (v.x != 0) + (v.y != 0) + (v.z != 0) <= 1;
}

class ExtentsSink : public FlatteningSink {
public:
    AcDbExtents box;

protected:
    void WorldPoint(const AcGePoint3d& position) override { box.addPoint(position); }

    void WorldPolyline(std::span<const AcGePoint3d> points, bool) override {
        box.addExt(AcDbExtents(points));
    }

    // Exact: its ends, and the points between them where it turns back along an axis.
    void WorldArc(const AcGeCircArc3d& arc) override {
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

    void WorldText(const TextRun& run) override {
        box.addExt({run.origin, run.origin + run.up});
        box.addExt({run.origin + run.advance, run.origin + run.advance + run.up});
    }

    void WorldMesh(const MeshPointer& mesh, const AcGeMatrix3d& placement) override {
        if (RunsAlongAnAxis(placement.xAxis()) && RunsAlongAnAxis(placement.yAxis()) &&
            RunsAlongAnAxis(placement.zAxis()) && !mesh->box.isEmpty()) {
            box.addExt({placement * mesh->box.minPoint(), placement * mesh->box.maxPoint()});
            return;
        }
        for (const AcGePoint3d& vertex : mesh->vertices) box.addPoint(placement * vertex);
    }

    void WorldFill(std::span<const AcGePoint3dArray> loops, FillKind) override {
        for (const AcGePoint3dArray& loop : loops) WorldPolyline(loop, true);
    }

    void WorldPattern(std::span<const AcGePoint3d> strokes) override {
        WorldPolyline(strokes, false);
    }
};

// Its block references are not walked but measured.
class BlockMeasuringSink : public ExtentsSink {
    using Measure = BlockMeasures::Measure;

public:
    explicit BlockMeasuringSink(std::shared_ptr<BlockMeasures> measures) {
        UseMeasures(std::move(measures));
        SetBudget(0);
    }

    Measure Of(AcDbObjectId definition) {
        WalkBlock(definition);
        return {Drawn() + m_nested, box};
    }

protected:
    void UnwalkedBlock(AcDbObjectId definition, const AcGeMatrix3d& toWorld) override {
        AcDbExtents placed = BlockBox(definition);
        placed.transformBy(toWorld);
        box.addExt(placed);
        m_nested += BlockEntities(definition);
    }

private:
    double m_nested = 0;
};

}  // namespace

const BlockMeasures::Measure& BlockMeasures::Of(AcDbObjectId definition) {
    if (const auto known = m_known.find(definition); known != m_known.end()) return known->second;
    Measure& measure = m_known[definition];
    measure = BlockMeasuringSink(shared_from_this()).Of(definition);
    return measure;
}

AcDbExtents MeasureEntity(const AcDbEntity& entity) {
    ExtentsSink sink;
    sink.SetBudget(kMostWalked);
    entity.draw(sink);
    return sink.box;
}

SpaceExtents MeasureSpace(AcDbObjectId block) {
    ExtentsSink sink;
    sink.SetBudget(kMostWalked);
    SpaceExtents extents;
    const AcDbObjectIdArray ids = EntityIds(block);
    extents.entities.reserve(ids.size());
    for (const AcDbObjectId id : ids) {
        sink.box = {};
        sink.Entity(*OpenForRead<AcDbEntity>(id));
        extents.all.addExt(sink.box);
        extents.entities.emplace_back(id, sink.box);
    }
    return extents;
}

}  // namespace host

// The base of everything that looks at entities as the user sees them. It follows block references
// and external references, leaves out what is hidden, and hands on world coordinates together with
// the layer, colour and linetype that apply.

#pragma once

#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "host/drawing/entity.h"

namespace host {
class BlockMeasures;
}

class FlatteningSink : public GraphicsSink {
public:
    // Start with entity() or with this, for all entities of a space.
    void Space(AcDbObjectId block);

    // Past so many entities, a block reference that would draw more than is left is not walked:
    // unwalkedBlock() stands in for it. Blocks that hold one another many times over then cost no
    // more than their own entities.
    void SetBudget(double entities) { m_budget = entities; }

    // What the budget's checks since CountFrom() compared with it: entities drawn together with
    // those of the block in question. Blocks that are over the budget on their own are over it
    // however many came before, and left out. A walk that had drawn `more` entities before would
    // have made the same choices while fewestOver + more > budget >= mostWithin + more.
    struct BudgetChecks {
        double fewestOver = std::numeric_limits<double>::infinity();
        double mostWithin = -std::numeric_limits<double>::infinity();
    };

    // Layers to leave out besides those that are off or frozen, such as a viewport's.
    void SetFrozenLayers(AcDbObjectIdArray layers) {
        m_frozenLayers = std::move(layers);
        m_layers.clear();
        m_lastLooks = {};
    }

    void Entity(const AcDbEntity& part) final;
    void Block(AcDbObjectId definition, const AcGeMatrix3d& placement) final;
    void Point(const AcGePoint3d& position) final;
    void Polyline(std::span<const AcGePoint3d> points, bool closed) final;
    void Arc(const AcGeCircArc3d& arc) final;
    void Text(const TextRun& run) final;
    void PlacedMesh(const MeshPointer& mesh, const AcGeMatrix3d& placement) final;
    void Fill(std::span<const AcGePoint3dArray> loops, FillKind kind) final;
    void Pattern(std::span<const AcGePoint3d> strokes) final;

protected:
    virtual void WorldPoint(const AcGePoint3d& position) = 0;
    virtual void WorldPolyline(std::span<const AcGePoint3d> points, bool closed) = 0;
    // Sampled into a polyline unless overridden; one that a block stretches always is.
    virtual void WorldArc(const AcGeCircArc3d& arc);
    virtual void WorldText(const TextRun& run) = 0;
    virtual void WorldMesh(const MeshPointer& mesh, const AcGeMatrix3d& placement) = 0;
    virtual void WorldFill(std::span<const AcGePoint3dArray> loops, FillKind kind) = 0;
    virtual void WorldPattern(std::span<const AcGePoint3d> /*strokes*/) {}

    // A reference that the budget leaves out. By default the edges of the box of its definition.
    virtual void UnwalkedBlock(AcDbObjectId definition, const AcGeMatrix3d& toWorld);
    // Of a definition with all that it nests, in its own coordinates.
    const AcDbExtents& BlockBox(AcDbObjectId definition);
    double BlockEntities(AcDbObjectId definition);  // as many as walking it would draw
    // For the sinks that measure blocks: they share what is known.
    void UseMeasures(std::shared_ptr<host::BlockMeasures> measures) {
        m_measures = std::move(measures);
    }
    void WalkBlock(AcDbObjectId definition);  // its entities, without a guard
    double Drawn() const { return m_drawn; }  // entities, including those nested

    // For a walk of a space in pieces: goes on as though `drawn` entities had come before.
    void CountFrom(double drawn) {
        m_drawn = drawn;
        m_checks = {};
    }
    const BudgetChecks& Checks() const { return m_checks; }

    // Of what is being drawn; never "by layer" or "by block".
    int ColorIndex() const { return m_state.colorIndex; }
    AcDbObjectId LinetypeId() const { return m_state.linetype; }  // null: continuous
    const AcDbEntity* TopEntity() const { return m_state.top; }   // the one in the space

private:
    struct State {
        const AcDbEntity* top = nullptr;
        const AcDbEntity* entity = nullptr;
        AcGeMatrix3d toWorld;
        bool moved = false;  // toWorld is not the identity
        bool shown = true;   // a layer that is off hides its own entities, not those nested in them
        AcDbObjectId layer;
        AcDbObjectId linetype;
        int colorIndex = kColorForeground;
    };
    class Scope;
    // What the entities of a layer take from it.
    struct LayerLooks {
        AcDbObjectId id;      // null for one that cannot be opened
        bool isZero = false;  // "0", whose entities in a block take the reference's layer
        bool hides = false;   // frozen, or left out
        bool isOff = false;
        int colorIndex = kColorForeground;
        AcDbObjectId linetype;
    };

    // A walk asks these again for every entity and every reference, and nothing that they answer
    // changes while entities draw themselves.
    const LayerLooks& LooksOf(AcDbObjectId layer);
    const AcDbObjectIdArray* MembersOf(AcDbObjectId definition);  // null: no such block
    bool IsPlaceholder(const AcDbEntity& entity);

    bool TakeTraits(const AcDbEntity& entity);
    bool IsOverBudget(AcDbObjectId definition);
    const std::shared_ptr<host::BlockMeasures>& Measures() const;
    std::span<const AcGePoint3d> ToWorld(std::span<const AcGePoint3d> points);

    State m_state;
    AcDbObjectIdArray m_frozenLayers;
    AcDbObjectIdArray m_openBlocks;
    std::size_t m_nestedEntities = 0;
    double m_drawn = 0;
    std::optional<double> m_budget;
    BudgetChecks m_checks;
    mutable std::shared_ptr<host::BlockMeasures> m_measures;
    AcGePoint3dArray m_scratch;
    std::unordered_map<AcDbObjectId, LayerLooks> m_layers;
    // As most are alike, or alternate with layer "0" in blocks: the last two, the latest first.
    std::array<const std::pair<const AcDbObjectId, LayerLooks>*, 2> m_lastLooks{};
    std::unordered_map<AcDbObjectId, std::optional<AcDbObjectIdArray>> m_members;
    std::vector<std::pair<const std::type_info*, bool>> m_placeholderClasses;
};

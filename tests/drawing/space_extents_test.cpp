// A space measured in pieces on several threads must come out as the walk in order does, to the
// bit, wherever the budget runs out.

#include "host/drawing/space_extents.h"

#include <bit>

#include "drawing_fixture.h"
#include "host/drawing/entities/text.h"

namespace {

using host::SpaceWalk;

using Bits = std::array<std::uint64_t, 6>;

Bits BitsOf(const AcDbExtents& box) {
    const AcGePoint3d &low = box.minPoint(), &high = box.maxPoint();
    return std::bit_cast<Bits>(std::array{low.x, low.y, low.z, high.x, high.y, high.z});
}

std::vector<Bits> BitsOf(const host::SpaceExtents& extents) {
    std::vector<Bits> bits{BitsOf(extents.all)};
    for (const auto& [id, box] : extents.entities) bits.push_back(BitsOf(box));
    return bits;
}

class SpaceExtents : public DrawingTest {
protected:
    AcDbObjectId Block(const QString& name) {
        return AddRecord<AcDbBlockTableRecord>(db, name)->objectId();
    }
    AcDbObjectId Place(AcDbObjectId space, AcDbObjectId block, double x, double turn = 0) {
        const AcDbObjectId id = AddReference(space, block, {x, x / 2, 0});
        OpenForWrite<AcDbBlockReference>(id)->setRotation(turn);
        return id;
    }
    // Turned, its box holds more than it does, so that a reference counted with the box of its
    // definition shows.
    static void AddDiagonalTo(AcDbObjectId block, double size) {
        auto line = std::make_unique<AcDbLine>(AcGePoint3d(), AcGePoint3d(size, size, 0));
        AppendEntity(block, std::move(line));
    }
    static void PutOn(AcDbObjectId entity, const QString& layer) {
        OpenForWrite<AcDbEntity>(entity)->setLayer(layer);
    }

    // For every budget up to what the whole space draws and a few lengths of pieces: the pieces
    // against the walk in order.
    void ExpectPiecesAsInOrder(double mostDrawn) {
        for (double budget = 0; budget <= mostDrawn; ++budget) {
            const auto inOrder = BitsOf(host::MeasureSpace(db.modelSpaceId(), {budget, 1}));
            for (const std::size_t piece : {1, 2, 3, 7}) {
                const SpaceWalk walk{budget, 3, 0, piece};
                ASSERT_EQ(BitsOf(host::MeasureSpace(db.modelSpaceId(), walk)), inOrder)
                    << "budget " << budget << ", pieces of " << piece;
            }
        }
    }
};

TEST_F(SpaceExtents, PiecesComeOutAsTheWalkInOrderWhereverTheBudgetRunsOut) {
    // Blocks of one, of three and of two of those, some turned, among lines and texts, so that
    // small ones still fit after larger ones no longer do; a block that holds itself; references
    // on a frozen layer and on one that is off, which hides only what is on it itself.
    const AcDbObjectId one = Block("One");
    AddDiagonalTo(one, 2);
    const AcDbObjectId three = Block("Three");
    for (const double x : {1, 2, 3}) AddDiagonalTo(three, x);
    const AcDbObjectId pair = Block("Pair");
    Place(pair, three, 5, 0.5);
    Place(pair, three, -4);
    const AcDbObjectId itself = Block("Itself");
    Place(itself, itself, 3, 1);
    AddDiagonalTo(itself, 7);
    AddRecord<AcDbLayerTableRecord>(db, "Frozen")->setIsFrozen(true);
    AddRecord<AcDbLayerTableRecord>(db, "Off")->setIsOff(true);
    const AcDbObjectId space = db.modelSpaceId();
    for (int i = 0; i < 6; ++i) {
        const double x = 10.0 * i;
        AddLine(x + 1);
        Place(space, i % 3 == 0 ? pair : three, x, 0.25 * i);
        Place(space, one, x + 1, 1);
        AppendEntity(
            space, std::make_unique<AcDbText>(AcGePoint3d(x, -x, 0), "T%%d", AcDbObjectId(), 2.5));
        if (i % 2 == 0) PutOn(Place(space, three, -x), "Frozen");
        if (i % 2 == 1) PutOn(Place(space, pair, -x, 1), "Off");
        if (i == 4) Place(space, itself, x);
    }
    ExpectPiecesAsInOrder(120);
}

TEST_F(SpaceExtents, BlocksThatHoldOneAnotherAreMeasuredInOrder) {
    // Their measures depend on which one is measured first.
    const AcDbObjectId one = Block("One"), other = Block("Other");
    AddDiagonalTo(one, 2);
    Place(one, other, 4, 1);
    Place(other, one, -3, 0.5);
    AddDiagonalTo(other, 5);
    for (int i = 0; i < 8; ++i) {
        AddLine(i);
        Place(db.modelSpaceId(), i % 2 ? one : other, 10.0 * i);
    }
    ExpectPiecesAsInOrder(40);
}

}  // namespace

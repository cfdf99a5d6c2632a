// Blocks that hold themselves, or that multiply without bounds, would hang whatever draws them.
// A file that has such blocks is refused.

#pragma once

#include <unordered_map>

#include "host/drawing/object_id.h"

namespace host::dxf {

class BlockNesting {
public:
    void AddEntity(AcDbObjectId block) { ++BlockOf(block).entities; }
    void AddReference(AcDbObjectId block, AcDbObjectId definition, double copies, qsizetype line);

    // Throws Damage.
    void Check();

private:
    struct Reference {
        AcDbObjectId definition;
        double copies;
        qsizetype line;
    };
    struct Block {
        double entities = 0;  // once measured, with those of the blocks in it
        int depth = 0;
        bool measured = false;
        std::vector<Reference> references;
    };

    // Entities come block by block, so the last one asked for is kept at hand.
    Block& BlockOf(AcDbObjectId id);
    void Measure(Block& block, int level);

    std::unordered_map<AcDbObjectId, Block> m_blocks;  // its nodes stay where they are
    AcDbObjectId m_lastId;
    Block* m_last = nullptr;
    AcDbObjectIdArray m_order;
};

}  // namespace host::dxf

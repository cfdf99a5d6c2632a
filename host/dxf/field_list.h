// Gathers the fields of one record.

#pragma once

#include "host/drawing/entity.h"

namespace host::dxf {

class FieldList : public DxfOutFiler {
public:
    using Entities = std::vector<std::unique_ptr<AcDbEntity>>;
    // What writes the blocks that exist only for an entity.
    class Blocks {
    public:
        virtual QString AddAnonymousBlock(char kind, Entities entities, AcDbObjectId replaced) = 0;
        virtual QString ClaimBlock(AcDbObjectId block) = 0;

    protected:
        ~Blocks() = default;
    };

    // Only the fields of entities need `blocks`. The groups may come from a list that was used
    // before, which spares making one for each of many records.
    explicit FieldList(bool release12, Blocks* blocks = nullptr, DxfGroups used = {})
        : groups(std::move(used)), m_release12(release12), m_blocks(blocks) {
        constexpr std::size_t kUsualFields = 32;  // a few records have more
        groups.clear();
        groups.reserve(kUsualFields);
    }

    bool IsRelease12() const override { return m_release12; }
    void Write(DxfGroup group) override { groups.push_back(std::move(group)); }
    void Append(std::span<const DxfGroup> more) {
        groups.insert(groups.end(), more.begin(), more.end());
    }
    QString AnonymousBlock(char kind, Entities entities, AcDbObjectId replaced = {}) override {
        return m_blocks->AddAnonymousBlock(kind, std::move(entities), replaced);
    }
    QString ClaimBlock(AcDbObjectId block) override { return m_blocks->ClaimBlock(block); }

    DxfGroups groups;

private:
    bool m_release12;
    Blocks* m_blocks;
};

// Constant fields, short to write: pairs of a code and a number.
inline DxfGroups NumberGroups(std::initializer_list<std::pair<int, double>> numbers) {
    DxfGroups groups;
    for (const auto& [code, value] : numbers) groups.push_back({code, value});
    return groups;
}

}  // namespace host::dxf

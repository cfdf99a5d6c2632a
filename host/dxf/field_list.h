// Gathers the fields of one record.

#pragma once

#include "host/drawing/entity.h"

namespace host::dxf {

class FieldList : public DxfOutFiler {
public:
    using Entities = std::vector<std::unique_ptr<AcDbEntity>>;
    using BlockMaker = std::function<QString(char kind, Entities)>;

    // Only the fields of entities need `makeBlock`.
    explicit FieldList(bool release12, BlockMaker makeBlock = {})
        : m_release12(release12), m_makeBlock(std::move(makeBlock)) {}

    bool isRelease12() const override { return m_release12; }
    void write(const DxfGroup& group) override { groups.push_back(group); }
    void append(std::span<const DxfGroup> more) {
        groups.insert(groups.end(), more.begin(), more.end());
    }
    QString anonymousBlock(char kind, Entities entities) override {
        return m_makeBlock(kind, std::move(entities));
    }

    DxfGroups groups;

private:
    bool m_release12;
    BlockMaker m_makeBlock;
};

// Constant fields, short to write: pairs of a code and a number.
inline DxfGroups NumberGroups(std::initializer_list<std::pair<int, double>> numbers) {
    DxfGroups groups;
    for (const auto& [code, value] : numbers) groups.push_back({code, value});
    return groups;
}

}  // namespace host::dxf

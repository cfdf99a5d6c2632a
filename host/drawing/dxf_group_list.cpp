// Kept apart from dxf_filer.cpp: there the compiler takes this list for the likely writer behind
// every filer, inlines it, and warns falsely about what it inlined.

#include "host/drawing/entity.h"

void DxfGroupList::Write(DxfGroup group) {
    // Most lists are the few groups of one field or entity: room for them comes at once.
    constexpr std::size_t kUsualGroups = 8;
    if (groups.capacity() == 0) groups.reserve(kUsualGroups);
    groups.push_back(std::move(group));
}

QString DxfGroupList::AnonymousBlock(char, std::vector<std::unique_ptr<AcDbEntity>>, AcDbObjectId) {
    return {};
}

QString DxfGroupList::ClaimBlock(AcDbObjectId) {
    return {};
}

void DxfGroupMatch::Write(DxfGroup group) {
    m_matches = m_matches && m_next < m_expected.size() && m_expected[m_next] == group;
    ++m_next;
}

QString DxfGroupMatch::AnonymousBlock(char, std::vector<std::unique_ptr<AcDbEntity>>,
                                      AcDbObjectId) {
    m_matches = false;
    return {};
}

QString DxfGroupMatch::ClaimBlock(AcDbObjectId) {
    m_matches = false;
    return {};
}

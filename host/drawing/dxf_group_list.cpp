// Kept apart from dxf_filer.cpp: there the compiler takes this list for the likely writer behind
// every filer, inlines it, and warns falsely about what it inlined.

#include "host/drawing/entity.h"

void DxfGroupList::Write(DxfGroup group) {
    groups.push_back(std::move(group));
}

QString DxfGroupList::AnonymousBlock(char, std::vector<std::unique_ptr<AcDbEntity>>, AcDbObjectId) {
    return {};
}

QString DxfGroupList::ClaimBlock(AcDbObjectId) {
    return {};
}

// Grouping compares a bar only with the bars that agree with it on part number, length and the
// count of each kind of machining, so a large frame costs few comparisons. Within such a bucket a
// bar joins the first group with a member that it is the same as, and only members that are not
// exact duplicates of one another are kept to be compared with. Panels of one material are grouped
// likewise, by measuring their shapes only once a comparison needs them.

#include "kelvaro/core/part_groups.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "kelvaro/catalogue/product_lookups.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/extrusion_identity.h"
#include "kelvaro/core/panel_identity.h"
#include "kelvaro/core/working_drawing.h"

namespace kelvaro {

namespace {

// Bars can only be the same when these are. Zero has one sign here, as for ==.
auto BucketKey(const ExtrusionRecord& bar) {
    return std::tuple(
        bar.PartNumber.toUpper(), std::bit_cast<std::uint64_t>(bar.Length + 0.0),
        bar.StartFasteners.size(), bar.StartTaps.size(), bar.EndFasteners.size(),
        bar.EndTaps.size(),
        bar.TopOps.size() + bar.BottomOps.size() + bar.LeftOps.size() + bar.RightOps.size());
}

// A bar joins a group when it is like any member, but duplicates need not be asked twice.
struct Candidate {
    std::size_t group = 0;
    std::vector<Machining> distinctMembers;
};

// The bucket's first group that takes the bar, or else `newGroup`.
std::size_t JoinGroup(std::vector<Candidate>& bucket, Machining bar, std::size_t newGroup) {
    const auto isSame = [&](const Machining& member) { return bar.IsSameAs(member); };
    const auto isDuplicate = [&](const Machining& member) { return bar.IsDuplicateOf(member); };
    for (auto& [group, members] : bucket) {
        if (std::ranges::none_of(members, isSame)) continue;
        if (std::ranges::none_of(members, isDuplicate)) members.push_back(std::move(bar));
        return group;
    }
    bucket.push_back({newGroup, {std::move(bar)}});
    return newGroup;
}

// A group's first panel, with its shape once a panel has been compared with it.
struct PanelGroupHead {
    int number = 0;
    const PanelRecord* first = nullptr;
    std::optional<PanelShape> shape;
};

// Only panels of one material and thickness can be alike.
auto MaterialKey(const PanelRecord& panel) {
    return std::pair(panel.PartNumber, std::bit_cast<std::uint64_t>(panel.Thickness + 0.0));
}

// The shapes are measured on the first comparison that needs them.
bool IsSamePanel(PanelGroupHead& head, const PanelRecord& panel, std::optional<PanelShape>& shape) {
    const PanelRecord& first = *head.first;
    if (panel.PartNumber != first.PartNumber || panel.Thickness != first.Thickness ||
        panel.OperationPartCounts.size() != first.OperationPartCounts.size() ||
        !SameCountMaps(first.OperationPartCounts, panel.OperationPartCounts)) {
        return false;
    }
    if (!head.shape) head.shape.emplace(first.Id);
    if (!shape) shape.emplace(panel.Id);
    return head.shape->SameAreaAs(*shape) && head.shape->IsSamePartAs(*shape);
}

}  // namespace

std::vector<ExtrusionRecord> CollectModelExtrusions() {
    return CollectExtrusions(ModelSpaceIds());
}

std::vector<ExtrusionRecord> CollectExtrusions(const AcDbObjectIdArray& ids) {
    // Spares copying the xdata of every fastener, and moving the large records in a growing list.
    AcDbObjectIdArray candidates = ids;
    std::erase_if(candidates, [](AcDbObjectId id) {
        const auto object = OpenForRead(id);
        return !object || !object->hasXData(key::kExtPn.text);
    });
    std::vector<ExtrusionRecord> records;
    records.reserve(candidates.size());
    for (const AcDbObjectId id : candidates) {
        const EntityXData xdata(id);
        if (!IsExtrusion(xdata)) continue;
        ComputeExtrusionGeometry(records.emplace_back(LoadExtrusionRecord(xdata)));
    }
    return records;
}

std::vector<PanelRecord> CollectModelPanels() {
    return CollectPanelsFromIds(ModelSpaceIds());
}

std::vector<PanelRecord> CollectPanelsFromIds(const AcDbObjectIdArray& ids) {
    std::vector<PanelRecord> records;
    for (const AcDbObjectId id : ids) {
        // Most entities are no panels, and this tells so without copying their xdata.
        if (const auto object = OpenForRead(id);
            !object || !object->hasXData(key::kExtThickness.text))
            continue;
        if (PanelRecord record(id); record.Valid) records.push_back(std::move(record));
    }
    return records;
}

bool ExtrusionGroupLess(const std::vector<ExtrusionRecord>& a,
                        const std::vector<ExtrusionRecord>& b) {
    const ExtrusionRecord& first = a.front();
    const ExtrusionRecord& second = b.front();
    if (first.BomSortGroup != second.BomSortGroup) return first.BomSortGroup < second.BomSortGroup;
    return first.Length > second.Length;
}

ExtrusionGroups GroupIdenticalExtrusions(std::vector<ExtrusionRecord> extrusions) {
    std::vector<std::vector<ExtrusionRecord>> groups;
    std::map<decltype(BucketKey({})), std::vector<Candidate>> buckets;
    for (ExtrusionRecord& bar : extrusions) {
        const std::size_t group = JoinGroup(buckets[BucketKey(bar)], Machining(bar), groups.size());
        if (group == groups.size()) groups.emplace_back();
        bar.BomSortGroup = GetProductBOMsortGroup(bar.PartNumber);
        groups[group].push_back(std::move(bar));
    }
    std::ranges::stable_sort(groups, ExtrusionGroupLess);

    ExtrusionGroups numbered;
    for (auto& group : groups) numbered.emplace(numbered.size() + 1, std::move(group));
    return numbered;
}

PanelGroups GroupIdenticalPanels(std::vector<PanelRecord> panels) {
    std::map<decltype(MaterialKey({})), std::vector<PanelGroupHead>> heads;
    std::vector<int> numbers;
    int groupCount = 0;
    for (const PanelRecord& panel : panels) {
        numbers.push_back(groupCount);
        // A panel with holes is a group of its own.
        if (!panel.HoleIds.empty()) {
            ++groupCount;
            continue;
        }
        std::vector<PanelGroupHead>& bucket = heads[MaterialKey(panel)];
        std::optional<PanelShape> shape;
        const auto found = std::ranges::find_if(
            bucket, [&](PanelGroupHead& head) { return IsSamePanel(head, panel, shape); });
        if (found != bucket.end()) {
            numbers.back() = found->number;
        } else {
            bucket.push_back({groupCount++, &panel, std::move(shape)});
        }
    }
    PanelGroups groups;
    for (std::size_t i = 0; i < panels.size(); ++i)
        groups[numbers[i]].push_back(std::move(panels[i]));
    return groups;
}

}  // namespace kelvaro

#include "host/geometry/overlapping_pairs.h"

#include <algorithm>
#include <memory>

namespace {

// A tree of boxes around boxes. A leaf has no halves, and stands for the box `index`.
struct Node {
    AcDbExtents box;
    std::size_t index = 0;
    std::unique_ptr<Node> low, high;
};

int LongestAxis(const AcGeVector3d& size) {
    if (size.x >= size.y && size.x >= size.z) return 0;
    return size.y >= size.z ? 1 : 2;
}

std::unique_ptr<Node> BuildTree(std::span<const AcDbExtents> boxes,
                                std::span<std::size_t> members) {
    auto node = std::make_unique<Node>();
    node->index = members.front();
    AcDbExtents centres;
    for (const std::size_t i : members) {
        node->box.addExt(boxes[i]);
        centres.addPoint(boxes[i].centre());
    }
    if (members.size() == 1) return node;

    const int axis = LongestAxis(centres.size());
    const std::size_t half = members.size() / 2;
    std::ranges::nth_element(members, members.begin() + half, {},
                             [&](std::size_t i) { return boxes[i].centre().asVector()[axis]; });
    node->low = BuildTree(boxes, members.first(half));
    node->high = BuildTree(boxes, members.subspan(half));
    return node;
}

void AddLaterNeighbours(const Node& node, std::size_t index, const AcDbExtents& box,
                        std::vector<IndexPair>& pairs) {
    if (!node.box.overlaps(box)) return;
    if (node.low) {
        AddLaterNeighbours(*node.low, index, box, pairs);
        AddLaterNeighbours(*node.high, index, box, pairs);
    } else if (node.index > index) {
        pairs.emplace_back(index, node.index);
    }
}

}  // namespace

std::vector<IndexPair> OverlappingPairs(std::span<const AcDbExtents> boxes) {
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!boxes[i].isEmpty()) members.push_back(i);
    if (members.empty()) return {};

    const auto tree = BuildTree(boxes, members);
    std::vector<IndexPair> pairs;
    for (const std::size_t i : members) AddLaterNeighbours(*tree, i, boxes[i], pairs);
    std::ranges::sort(pairs);
    return pairs;
}

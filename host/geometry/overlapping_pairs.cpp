// A tree of boxes, each node around its members, split at the median of their centres along the
// longest side of their box: pairs are looked for only inside a subtree and between subtrees whose
// boxes meet, so a frame in which each part touches a few others is spared trying every pair. The
// pairs come out sorted, so that what the caller reports does not depend on the shape of the tree.

#include "host/geometry/overlapping_pairs.h"

#include <algorithm>

namespace {

// Boxes in one leaf are tried against each other directly: fewer, larger leaves beat a deeper tree.
constexpr std::size_t kLeafSize = 4;

// A tree of boxes around boxes, kept in one array. A leaf holds `count` members, from `first` on.
struct Node {
    AcDbExtents box;
    std::size_t first = 0, count = 0;  // count 0: an inner node
    std::size_t low = 0, high = 0;
    bool IsLeaf() const { return count > 0; }
};

int LongestAxis(const AcGeVector3d& size) {
    if (size.x >= size.y && size.x >= size.z) return 0;
    return size.y >= size.z ? 1 : 2;
}

// A box to be sorted into the tree. The members of a subtree lie side by side, each with its own
// box and centre, so that a large set is walked through memory in order instead of by index.
struct Member {
    AcDbExtents box;
    AcGePoint3d centre;
    std::size_t index;
};

class Tree {
public:
    explicit Tree(std::vector<Member> members) : m_members(std::move(members)) {
        m_nodes.reserve(2 * m_members.size() / kLeafSize + 1);
        Build(0, m_members.size());
    }

    // Every pair of members whose boxes meet, each once and in no order.
    std::vector<IndexPair> Pairs() {
        m_pairs.clear();
        Within(0);
        return std::move(m_pairs);
    }

private:
    // A node's box is its halves' boxes together, which holds the same extremes as all its
    // members' boxes.
    std::size_t Build(std::size_t first, std::size_t count) {
        const std::size_t at = m_nodes.size();
        m_nodes.emplace_back();
        const std::span members(m_members.data() + first, count);
        if (count <= kLeafSize) {
            AcDbExtents box;
            for (const Member& member : members) box.addExt(member.box);
            m_nodes[at].box = box;
            m_nodes[at].first = first;
            m_nodes[at].count = count;
            return at;
        }
        AcDbExtents centres;
        for (const Member& member : members) centres.addPoint(member.centre);
        const int axis = LongestAxis(centres.size());
        const std::size_t half = SplitPoint(members, axis);
        const std::size_t low = Build(first, half);
        const std::size_t high = Build(first + half, count - half);
        AcDbExtents box = m_nodes[low].box;
        box.addExt(m_nodes[high].box);
        m_nodes[at].box = box;
        m_nodes[at].low = low;
        m_nodes[at].high = high;
        return at;
    }

    // Orders the members along the axis and answers how many go into the lower half: about half,
    // but boxes with one centre stay together where that leaves the halves no more than three to
    // one, so that the halves meet at most where they touch and the tree stays shallow.
    static std::size_t SplitPoint(std::span<Member> members, int axis) {
        constexpr double kSame = 1e-9;
        const auto key = [axis](const Member& member) { return member.centre.asVector()[axis]; };
        const std::ptrdiff_t half = std::ssize(members) / 2, slack = std::ssize(members) / 4;
        const auto middle = members.begin() + half;
        std::ranges::nth_element(members, middle, {}, key);
        const double at = key(*middle);
        const auto same = [&](const Member& member) { return std::abs(key(member) - at) <= kSame; };
        const auto lowEnd =
            std::partition(members.begin(), middle, [&](const Member& m) { return !same(m); });
        const auto highEnd = std::partition(middle, members.end(), same);
        const std::ptrdiff_t below = middle - lowEnd, above = highEnd - middle;
        if (std::min(below, above) > slack) return members.size() / 2;
        return static_cast<std::size_t>(below <= above ? half - below : half + above);
    }

    std::span<const Member> MembersOf(const Node& leaf) const {
        return {m_members.data() + leaf.first, leaf.count};
    }

    void Add(const Member& a, const Member& b) {
        if (a.box.overlaps(b.box))
            m_pairs.emplace_back(std::min(a.index, b.index), std::max(a.index, b.index));
    }

    // The pairs inside one subtree: those of each half, and those across the halves.
    void Within(std::size_t at) {
        const Node& node = m_nodes[at];
        if (node.IsLeaf()) {
            const auto members = MembersOf(node);
            for (std::size_t a = 0; a < members.size(); ++a)
                for (std::size_t b = a + 1; b < members.size(); ++b) Add(members[a], members[b]);
            return;
        }
        Within(node.low);
        Within(node.high);
        Across(node.low, node.high);
    }

    // The pairs with one member in each of two disjoint subtrees.
    void Across(std::size_t first, std::size_t second) {
        const Node& a = m_nodes[first];
        const Node& b = m_nodes[second];
        if (!a.box.overlaps(b.box)) return;
        if (a.IsLeaf() && b.IsLeaf()) {
            for (const Member& i : MembersOf(a))
                for (const Member& j : MembersOf(b)) Add(i, j);
        } else if (b.IsLeaf() ||
                   (!a.IsLeaf() && a.box.size().lengthSqrd() > b.box.size().lengthSqrd())) {
            Across(a.low, second);
            Across(a.high, second);
        } else {
            Across(first, b.low);
            Across(first, b.high);
        }
    }

    std::vector<Member> m_members;
    std::vector<Node> m_nodes;
    std::vector<IndexPair> m_pairs;
};

// Ascending order in linear time: by the first index through counting, then each run by the second.
void SortPairs(std::vector<IndexPair>& pairs, std::size_t boxes) {
    std::vector<std::size_t> start(boxes + 1, 0);
    for (const auto& pair : pairs) ++start[pair.first + 1];
    for (std::size_t i = 0; i < boxes; ++i) start[i + 1] += start[i];
    std::vector<IndexPair> sorted(pairs.size());
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    for (const auto& pair : pairs) sorted[next[pair.first]++] = pair;
    for (std::size_t i = 0; i < boxes; ++i)
        std::sort(sorted.begin() + start[i], sorted.begin() + start[i + 1]);
    pairs = std::move(sorted);
}

}  // namespace

std::vector<IndexPair> OverlappingPairs(std::span<const AcDbExtents> boxes) {
    std::vector<Member> members;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!boxes[i].isEmpty()) members.push_back({boxes[i], boxes[i].centre(), i});
    if (members.empty()) return {};

    std::vector<IndexPair> pairs = Tree(std::move(members)).Pairs();
    SortPairs(pairs, boxes.size());
    return pairs;
}

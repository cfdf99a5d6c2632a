#include "host/geometry/overlapping_pairs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// A box enters every cell that it covers. Where the boxes would enter more cells than this on
// average, the cells are made coarser.
constexpr double kCellsPerBox = 16;
// Cells are never smaller than this part of the space, so that their numbers stay small.
constexpr double kFinestCell = 1e-12;

using Cell = std::array<std::int64_t, 3>;

// Cells about as large along each axis as the boxes are on average: a frame of bars then puts a
// few boxes into each cell, however large the frame.
class Grid {
public:
    Grid(std::span<const AcDbExtents> boxes, std::span<const std::size_t> members) {
        AcDbExtents space;
        AcGeVector3d total;
        for (const std::size_t i : members) {
            space.addExt(boxes[i]);
            total += boxes[i].size();
        }
        for (int axis = 0; axis < 3; ++axis) {
            m_origin[axis] = space.minPoint()[axis];
            const double extent = space.size()[axis];
            const double mean = total[axis] / static_cast<double>(members.size());
            m_cell[axis] =
                std::max({mean, extent * kFinestCell, std::numeric_limits<double>::min()});
        }
        const double budget = kCellsPerBox * static_cast<double>(members.size());
        while (CellCount(boxes, members) > budget)
            for (double& size : m_cell) size *= 2;
    }

    Cell CellOf(const AcGePoint3d& point) const {
        Cell cell;
        for (int axis = 0; axis < 3; ++axis)
            cell[axis] = static_cast<std::int64_t>(
                std::floor((point[axis] - m_origin[axis]) / m_cell[axis]));
        return cell;
    }

    // Calls `visit` with each cell that the box covers.
    template <typename Visit>
    void ForEachCell(const AcDbExtents& box, Visit visit) const {
        const Cell low = CellOf(box.minPoint()), high = CellOf(box.maxPoint());
        for (std::int64_t x = low[0]; x <= high[0]; ++x)
            for (std::int64_t y = low[1]; y <= high[1]; ++y)
                for (std::int64_t z = low[2]; z <= high[2]; ++z) visit(Cell{x, y, z});
    }

private:
    double CellCount(std::span<const AcDbExtents> boxes,
                     std::span<const std::size_t> members) const {
        double count = 0;
        for (const std::size_t i : members) {
            double cells = 1;
            for (int axis = 0; axis < 3; ++axis) {
                const double low = (boxes[i].minPoint()[axis] - m_origin[axis]) / m_cell[axis];
                const double high = (boxes[i].maxPoint()[axis] - m_origin[axis]) / m_cell[axis];
                cells *= std::floor(high) - std::floor(low) + 1;
            }
            count += cells;
        }
        return count;
    }

    std::array<double, 3> m_origin{};
    std::array<double, 3> m_cell{};  // along each axis
};

std::size_t Bucket(const Cell& cell, std::size_t buckets) {
    std::uint64_t hash = 0;
    for (const std::int64_t coordinate : cell) {
        hash = (hash ^ static_cast<std::uint64_t>(coordinate)) * 0x9E3779B97F4A7C15ULL;
        hash ^= hash >> 29;
    }
    return hash & (buckets - 1);
}

// The members of each bucket of cells, bucket after bucket. Cells that share a bucket are merged,
// which only makes more pairs to try.
struct Buckets {
    std::vector<std::size_t> start;  // of each bucket in `members`, and the end
    std::vector<std::size_t> members;
};

Buckets Fill(std::span<const AcDbExtents> boxes, std::span<const std::size_t> members,
             const Grid& grid) {
    std::size_t entries = 0;
    for (const std::size_t i : members) grid.ForEachCell(boxes[i], [&](const Cell&) { ++entries; });
    const std::size_t buckets = std::bit_ceil(entries);
    Buckets filled{std::vector<std::size_t>(buckets + 1, 0), std::vector<std::size_t>(entries)};
    for (const std::size_t i : members)
        grid.ForEachCell(boxes[i],
                         [&](const Cell& cell) { ++filled.start[Bucket(cell, buckets) + 1]; });
    for (std::size_t b = 0; b < buckets; ++b) filled.start[b + 1] += filled.start[b];
    std::vector<std::size_t> next(filled.start.begin(), filled.start.end() - 1);
    for (const std::size_t i : members)
        grid.ForEachCell(
            boxes[i], [&](const Cell& cell) { filled.members[next[Bucket(cell, buckets)]++] = i; });
    return filled;
}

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
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!boxes[i].isEmpty()) members.push_back(i);
    if (members.empty()) return {};

    const Buckets buckets = Fill(boxes, members, Grid(boxes, members));
    std::vector<IndexPair> pairs;
    for (std::size_t b = 0; b + 1 < buckets.start.size(); ++b) {
        const std::span bucket(buckets.members.data() + buckets.start[b],
                               buckets.start[b + 1] - buckets.start[b]);
        for (std::size_t x = 0; x < bucket.size(); ++x) {
            for (std::size_t y = x + 1; y < bucket.size(); ++y) {
                const std::size_t i = bucket[x], j = bucket[y];
                if (i != j && boxes[i].overlaps(boxes[j]))
                    pairs.emplace_back(std::min(i, j), std::max(i, j));
            }
        }
    }
    // A pair that shares several cells is found in each.
    SortPairs(pairs, boxes.size());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

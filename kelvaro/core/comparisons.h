// Comparing numbers and points within the module's tolerance, and the orders of sorted lists.

#pragma once

#include <optional>
#include <span>

#include "host/geometry/vector.h"
#include "support/number_text.h"

namespace kelvaro {

// A difference that equals the tolerance passes, however it was rounded.
bool NumbersWithin(double a, double b, double tolerance);

bool NumbersEqual(std::span<const double> a, std::span<const double> b);
// Equal when one list starts at another of its members. Empty lists are not.
bool NumbersEqualCyclic(std::span<const double> a, std::span<const double> b);

// Of the first equal point.
std::optional<int> FindPointIndex(const AcGePoint3d& point, std::span<const AcGePoint3d> points);

inline bool LessDouble(double x, double y) {
    return x < y;
}

// By sort group, then the numbered lines by their numbers, then the others. Those tie, so sort with
// std::stable_sort.
inline constexpr auto BomLineLess = [](const auto& a, const auto& b) {
    if (a.sortGroup != b.sortGroup) return a.sortGroup < b.sortGroup;
    const int first = support::LeadingInt(a.itemNumber);
    const int second = support::LeadingInt(b.itemNumber);
    return first > 0 && (second <= 0 || first < second);
};

}  // namespace kelvaro

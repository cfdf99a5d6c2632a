// Reads groups in their order, for entities whose codes repeat and mean different things in
// different places. Counts in the file are never trusted: only groups that are there are read.

#pragma once

#include <algorithm>

#include "host/drawing/dxf_filer.h"

namespace host {

class GroupCursor {
public:
    explicit GroupCursor(std::span<const DxfGroup> groups) : m_rest(groups) {}

    std::span<const DxfGroup> rest() const { return m_rest; }
    bool at(int code) const { return !m_rest.empty() && m_rest.front().code == code; }

    // Passes over all groups before the next one of `code`; false, and stays, when there is none.
    bool seek(int code) {
        const auto found = std::ranges::find(m_rest, code, &DxfGroup::code);
        if (found == m_rest.end()) return false;
        m_rest = {found, m_rest.end()};
        return true;
    }

    // Each takes the next group only if it has that code.
    QString text(int code) { return at(code) ? take().text() : QString(); }
    double real(int code, double fallback = 0) { return at(code) ? take().real() : fallback; }
    int integer(int code) { return at(code) ? static_cast<int>(take().integer()) : 0; }
    AcGePoint2d point(int code) { return {real(code), real(code + 10)}; }
    AcGePoint3d point3d(int code) { return {real(code), real(code + 10), real(code + 20)}; }

private:
    const DxfGroup& take() { return std::exchange(m_rest, m_rest.subspan(1)).front(); }

    std::span<const DxfGroup> m_rest;
};

}  // namespace host

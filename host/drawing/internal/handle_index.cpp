#include "host/drawing/internal/handle_index.h"

#include <algorithm>

namespace host {
namespace {

// The array holds handles up to a few times the number of objects, so that its memory stays
// within a small factor of theirs whatever handles a file brings.
constexpr std::size_t kDenseFactor = 4, kDenseMinimum = 1024;

}  // namespace

void HandleIndex::Clear() {
    m_dense = {};
    m_sparse = {};
    m_count = 0;
    m_expected = 0;
}

bool HandleIndex::Insert(std::uint64_t handle, AcDbStub* stub) {
    if (handle >= m_dense.size()) Widen(handle);
    if (handle < m_dense.size()) {
        if (m_dense[handle]) return false;
        m_dense[handle] = stub;
    } else if (!m_sparse.emplace(handle, stub).second) {
        return false;
    }
    ++m_count;
    return true;
}

AcDbStub* HandleIndex::Find(std::uint64_t handle) const {
    if (handle < m_dense.size()) return m_dense[handle];
    const auto found = m_sparse.find(handle);
    return found == m_sparse.end() ? nullptr : found->second;
}

// Lets the array reach `handle` if that is within bounds, and moves into it what now fits.
void HandleIndex::Widen(std::uint64_t handle) {
    const std::size_t limit = kDenseFactor * (std::max(m_count, m_expected) + kDenseMinimum);
    if (handle >= limit) return;
    const std::size_t size =
        std::min<std::size_t>(limit, std::max<std::size_t>(handle + 1, 2 * m_dense.size()));
    m_dense.resize(size);
    for (auto entry = m_sparse.begin(); entry != m_sparse.end();) {
        if (entry->first >= size) {
            ++entry;
            continue;
        }
        m_dense[entry->first] = entry->second;
        entry = m_sparse.erase(entry);
    }
}

}  // namespace host

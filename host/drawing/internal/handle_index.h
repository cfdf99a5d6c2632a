// The objects of a database by handle. A file brings hundreds of thousands of them at once, and
// every pointer among them is looked up here. Handles are counted up from 1, so nearly all of
// them index a plain array, which is filled in order and needs no node for each; the few that lie
// far beyond the number of objects go to a hash table.

#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

struct AcDbStub;

namespace host {

class HandleIndex {
public:
    // So many objects are coming, which lets the array reach that far at once.
    void Reserve(std::size_t count) { m_expected = count; }
    void Clear();

    // False when the handle, which is not 0, is there already.
    bool Insert(std::uint64_t handle, AcDbStub* stub);
    AcDbStub* Find(std::uint64_t handle) const;

private:
    void Widen(std::uint64_t handle);

    std::vector<AcDbStub*> m_dense;  // by handle; null where there is none
    std::unordered_map<std::uint64_t, AcDbStub*> m_sparse;
    std::size_t m_count = 0;
    std::size_t m_expected = 0;
};

}  // namespace host

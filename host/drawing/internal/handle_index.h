// The objects of a database by handle. A file brings hundreds of thousands of them at once, and
// every pointer among them is looked up here: one flat table, without a node for each, keeps both
// the filling and the look-ups in few cache lines.

#pragma once

#include <cstdint>
#include <vector>

struct AcDbStub;

namespace host {

class HandleIndex {
public:
    // Makes room for so many handles, so that the table does not grow while they come.
    void Reserve(std::size_t count);
    void Clear();

    // False when the handle, which is not 0, is there already.
    bool Insert(std::uint64_t handle, AcDbStub* stub);
    AcDbStub* Find(std::uint64_t handle) const;

private:
    struct Slot {
        std::uint64_t handle = 0;  // 0 while it is free
        AcDbStub* stub = nullptr;
    };

    std::size_t SlotOf(std::uint64_t handle) const;
    void Grow(std::size_t size);

    std::vector<Slot> m_slots;  // a power of two of them, or none
    std::size_t m_count = 0;
};

}  // namespace host

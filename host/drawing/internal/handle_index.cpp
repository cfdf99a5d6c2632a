#include "host/drawing/internal/handle_index.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace host {
namespace {

// At most half the slots are taken, so that a look-up ends after a slot or two.
constexpr std::size_t kSlotsPerHandle = 2;
constexpr std::size_t kFewestSlots = 64;

// Handles are mostly counted up one by one: multiplying spreads neighbours far apart, and the
// high bits of the product are the best mixed.
constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;

}  // namespace

std::size_t HandleIndex::SlotOf(std::uint64_t handle) const {
    return (handle * kSpread) >> (64 - std::countr_zero(m_slots.size()));
}

void HandleIndex::Reserve(std::size_t count) {
    if (count * kSlotsPerHandle > m_slots.size()) Grow(std::bit_ceil(count * kSlotsPerHandle));
}

void HandleIndex::Clear() {
    m_slots = {};
    m_count = 0;
}

bool HandleIndex::Insert(std::uint64_t handle, AcDbStub* stub) {
    if ((m_count + 1) * kSlotsPerHandle > m_slots.size())
        Grow(std::max(kFewestSlots, 2 * m_slots.size()));
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = SlotOf(handle);; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.handle == handle) return false;
        if (slot.handle != 0) continue;
        slot = {handle, stub};
        ++m_count;
        return true;
    }
}

AcDbStub* HandleIndex::Find(std::uint64_t handle) const {
    if (m_slots.empty() || handle == 0) return nullptr;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = SlotOf(handle);; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.handle == handle) return slot.stub;
        if (slot.handle == 0) return nullptr;
    }
}

void HandleIndex::Grow(std::size_t size) {
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(size));
    m_count = 0;
    for (const Slot& slot : old) {
        if (slot.handle != 0) Insert(slot.handle, slot.stub);
    }
}

}  // namespace host

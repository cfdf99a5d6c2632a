// Memory for the nodes of one container, taken from chunks of its own. Nodes made one after
// another lie side by side, so that walking a long list in order stays in the cache instead of
// visiting every corner of the heap.

#pragma once

#include <cstddef>
#include <memory_resource>

namespace host {

class NodePool final : public std::pmr::memory_resource {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool() override;

private:
    struct Chunk {
        Chunk* before;
    };
    struct FreeNode {
        FreeNode* next;
    };

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* node, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    bool IsNode(std::size_t bytes, std::size_t alignment) const;
    void AddChunk();

    std::size_t m_nodeSize = 0;  // of the first request; others go to the heap
    std::size_t m_chunkNodes = 0;
    Chunk* m_chunks = nullptr;
    std::byte* m_unused = nullptr;  // in the newest chunk
    std::size_t m_unusedNodes = 0;
    FreeNode* m_free = nullptr;
};

}  // namespace host

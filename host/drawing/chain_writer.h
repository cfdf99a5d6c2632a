// Builds a result-buffer chain from front to back.

#pragma once

#include "host/drawing/resbuf.h"

namespace host {

class ChainWriter {
public:
    // Answers the new node's value, to be filled in.
    ads_val& Append(short type) {
        resbuf* node = acutNewRb(type);
        if (m_chain) {
            m_last->rbnext = node;
        } else {
            m_chain.reset(node);
        }
        m_last = node;
        return node->resval;
    }

    ResbufChain Take() { return std::move(m_chain); }

private:
    ResbufChain m_chain;
    resbuf* m_last = nullptr;
};

}  // namespace host

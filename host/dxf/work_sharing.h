// Reading a large drawing does much the same to many items that depend on nothing shared: taking
// chunks of bytes apart, making entities, reading their fields. This spreads such work over a few
// threads, the calling one among them.

#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace host::dxf {

// Eight read a large file four times as fast as one; more would take cores that others use.
inline constexpr unsigned kMostThreads = 8;

// Asked once: the system reads a file to answer.
inline unsigned UsableThreads() {
    static const unsigned threads =
        std::min(kMostThreads, std::max(1U, std::thread::hardware_concurrency()));
    return threads;
}

// Calls `work(i)` once for each `i` below `count`, on as many threads as there are items, up to
// `most`, or on fewer when no more can be started. Each takes a few items at a time, so that the
// threads seldom meet. `work` must not throw; it is over when this returns.
template <class Work>
void ShareOut(std::size_t count, const Work& work, unsigned most = UsableThreads()) {
    // Few enough that the last to finish waits little for the others.
    constexpr std::size_t kLargestGrain = 256, kGrainsPerThread = 16;
    const unsigned threads = unsigned(std::clamp<std::size_t>(count, 1, std::max(most, 1U)));
    const std::size_t grain = std::clamp<std::size_t>(
        count / (std::size_t{threads} * kGrainsPerThread + 1), 1, kLargestGrain);
    std::atomic<std::size_t> next = 0;
    const auto share = [&] {
        for (std::size_t begin = next += grain; begin - grain < count; begin = next += grain) {
            for (std::size_t i = begin - grain; i < std::min(begin, count); ++i) work(i);
        }
    };
    std::vector<std::jthread> helpers;
    for (unsigned i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back(share);
        } catch (const std::system_error&) {
            break;  // the work is shared among fewer
        }
    }
    share();
}

}  // namespace host::dxf

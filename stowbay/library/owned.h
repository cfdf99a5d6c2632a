// Taking an object out of the list that owns it.

#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace stowbay {

// Null when `list` does not hold `object`.
template <typename T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& list, const T* object) {
    const auto found = std::ranges::find(list, object, &std::unique_ptr<T>::get);
    if (found == list.end()) return nullptr;
    std::unique_ptr<T> taken = std::move(*found);
    list.erase(found);
    return taken;
}

}  // namespace stowbay

// Catalogue data that is kept in memory until the module is unloaded.

#pragma once

#include <QString>

#include <functional>
#include <map>

namespace kelvaro {

// Has ResetCatalogue call `forget`.
void OnCatalogueReset(std::function<void()> forget);

// A map that ResetCatalogue empties. Only for objects of static lifetime.
template <typename Value, typename Key = QString>
class CatalogueMap : public std::map<Key, Value> {
public:
    CatalogueMap() {
        OnCatalogueReset([this] { this->clear(); });
    }
    CatalogueMap(const CatalogueMap&) = delete;
    CatalogueMap& operator=(const CatalogueMap&) = delete;

    // A copy of the entry, or an empty value. Unlike operator[] it adds nothing.
    Value Get(const Key& key) const {
        const auto found = this->find(key);
        return found == this->end() ? Value{} : found->second;
    }
};

}  // namespace kelvaro

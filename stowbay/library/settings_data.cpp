#include "stowbay/library/settings_data.h"

#include "support/paths.h"

namespace stowbay {

SettingsData::SettingsData()
    : BaseDirectory(support::ProductFolder().chopped(1)), Version("4.0.1") {}

// The sets go first, while the queues that they take themselves out of are still there.
SettingsData::~SettingsData() {
    AddedSets.clear();
    FoundSets.clear();
}

std::vector<LibrarySet*> SettingsData::AllSets() const {
    std::vector<LibrarySet*> all;
    for (const auto* list : {&AddedSets, &FoundSets})
        for (const auto& set : *list) all.push_back(set.get());
    return all;
}

SettingsData& Settings() {
    static SettingsData settings;
    return settings;
}

void ResetSettings() {
    SettingsData* settings = &Settings();
    std::destroy_at(settings);
    std::construct_at(settings);
}

}  // namespace stowbay

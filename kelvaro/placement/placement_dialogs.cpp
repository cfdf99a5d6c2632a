#include "kelvaro/placement/placement_dialogs.h"

namespace kelvaro {
namespace {

PlacementDialogs handedIn;

}  // namespace

void HandPlacementDialogs(const PlacementDialogs& dialogs) {
    handedIn = dialogs;
}

const PlacementDialogs& ThePlacementDialogs() {
    return handedIn;
}

}  // namespace kelvaro

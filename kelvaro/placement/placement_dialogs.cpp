/*
 * Defines the shared set of dialog callbacks, whose pointers start out null.
 */
#include "kelvaro/placement/placement_dialogs.h"

namespace kelvaro {

PlacementDialogs placementDialogs;

}  // namespace kelvaro

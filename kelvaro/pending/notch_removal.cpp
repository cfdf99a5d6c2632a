#include "kelvaro/placement/notch_removal.h"

namespace kelvaro {

// Nothing cuts notches yet.
void RemovePanelNotch(const EntityXData&) {}

}  // namespace kelvaro

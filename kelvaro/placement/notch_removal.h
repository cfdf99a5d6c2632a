// Gives a panel its corner back when the fastener that notched it is erased.

#pragma once

#include "kelvaro/core/entity_xdata.h"

namespace kelvaro {

void RemovePanelNotch(const EntityXData& fastener);

}  // namespace kelvaro

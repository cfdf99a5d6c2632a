// What the window and a script both start with.

#pragma once

#include "host/editor/host.h"

namespace host {

// The host's own commands, and Kelvaro, which loads Stowbay.
support::Outcome LoadProduct(Host& host);

}  // namespace host

// Brings the cached blocks up to date with their folders, in steps short enough to be taken while
// the window is idle.

#pragma once

namespace stowbay {

// Checks one block or, when none is waiting, scans one library's folder.
void ValidateNext();

bool ValidationPending();

}  // namespace stowbay

// The guide stays open beside the drawing after its command has ended.

#pragma once

namespace kelvaro {

// For when the module is unloaded.
void CloseHelp();

}  // namespace kelvaro

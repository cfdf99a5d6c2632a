// The commands that the host brings itself.

#pragma once

namespace host {

// Adds them to the running Host.
void RegisterHostCommands();

}  // namespace host

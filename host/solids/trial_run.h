// Trying out work that may crash or never end, in a copy of this process.

#pragma once

#include <functional>

namespace host {

// False when `work` throws, crashes, or takes far too much time or memory. Whatever it changes in
// memory, and whatever it prints, is lost.
bool SucceedsInTrialRun(const std::function<void()>& work);

}  // namespace host

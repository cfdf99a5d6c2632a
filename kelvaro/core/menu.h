// Puts the module's pull-down menu into the host's menu bar.

#pragma once

#include <QString>

namespace kelvaro {

// Does nothing when `folder` holds no menu file, or the menu is loaded already.
void QueueMenuLoad(const QString& folder);

}  // namespace kelvaro

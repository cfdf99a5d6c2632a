// The host's colour indexes, for dialogs.

#pragma once

#include <QString>

namespace kelvaro {

// Such as "#00ff7f".
QString AciToHtmlColor(int index);

// Shows the host's colour dialog. Answers `index` again when the user cancels.
int PickAciColor(int index);

}  // namespace kelvaro

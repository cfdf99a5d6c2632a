// The four sheets that show the whole frame through viewports.

#pragma once

namespace kelvaro {

void CreateViewSheets();

}  // namespace kelvaro

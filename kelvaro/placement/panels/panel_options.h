// How a panel is to be held in its frame.

#pragma once

namespace kelvaro {

// In the order of the dialog.
enum class Retainer { None, Gasket, Mesh, MountBlock, Flush, SurfaceMount };

}  // namespace kelvaro

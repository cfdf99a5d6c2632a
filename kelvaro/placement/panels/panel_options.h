// Asks how a panel is to be held in its frame.

#pragma once

namespace kelvaro {

// In the order of the dialog.
enum class Retainer { None, Gasket, Mesh, MountBlock, Flush, SurfaceMount };

struct CRetainerOptionsDlg {
    // A dialog that is closed without OK answers the choice that it opened with.
    static Retainer Ask(double sheetThickness);
};

}  // namespace kelvaro

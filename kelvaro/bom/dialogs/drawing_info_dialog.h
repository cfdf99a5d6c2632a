// Asks for the header of the drawing sheets and for their units.

#pragma once

#include "common/dialogs/dialog_kit.h"
#include "kelvaro/bom/sheets/drawing_info.h"

namespace kelvaro {

class CDrawingInfo : public ModuleDialog {
public:
    // None when the user cancels.
    static std::optional<DrawingInfo> Ask(DrawingInfo info);

private:
    explicit CDrawingInfo(DrawingInfo& info);
};

}  // namespace kelvaro

// Asks for the header of the drawing sheets and for their units.

#pragma once

#include <map>

#include "common/dialog_kit.h"

namespace kelvaro {

struct DrawingInfo {
    std::map<QString, QString> header;  // by attribute tag
    bool metric = false;
};

// From the title block of "4 View", and to those of all drawing sheets.
DrawingInfo LoadDrawingInfo();
void SaveDrawingInfo(const DrawingInfo& info);

class CDrawingInfo : public ModuleDialog {
public:
    // None when the user cancels.
    static std::optional<DrawingInfo> Ask(DrawingInfo info);

private:
    explicit CDrawingInfo(DrawingInfo& info);
};

}  // namespace kelvaro

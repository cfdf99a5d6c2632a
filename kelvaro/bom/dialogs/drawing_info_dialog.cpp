/*
 * Builds one form for the header texts and the units, working on the record that Ask holds.
 */
#include "kelvaro/bom/dialogs/drawing_info_dialog.h"

#include <QFormLayout>

namespace kelvaro {

// The dialog changes this by-value copy, so a cancel leaves the caller's record as it was.
std::optional<DrawingInfo> CDrawingInfo::Ask(DrawingInfo info) {
    return CDrawingInfo(info).exec() ? std::optional(info) : std::nullopt;
}

CDrawingInfo::CDrawingInfo(DrawingInfo& info) : ModuleDialog("Drawing Information") {
    auto* units = new RadioGroup("Units:", {"English", "Metric"}, info.metric, Qt::Horizontal);
    units->OnChange([&info, units] { info.metric = units->Chosen() == 1; });

    auto* form = new QFormLayout(this);
    for (const auto& [label, tag] : kLabelledTags) form->addRow(label, BoundEdit(info.header[tag]));
    form->addRow(units);
    form->addRow(MakeButtons());
    setMinimumWidth(380);
}

}  // namespace kelvaro

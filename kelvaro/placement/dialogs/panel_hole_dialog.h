// Asks for the shape, size and place of a hole in a panel.

#pragma once

#include "common/dialogs/dialog_kit.h"
#include "kelvaro/placement/panels/panel_hole.h"

namespace kelvaro {

class CPanelHoleGeneratorDlg : public ModuleDialog {
public:
    // None when the user cancels.
    static std::optional<PanelHole> Ask();

private:
    CPanelHoleGeneratorDlg();

    void EnableSizes();
    bool ReadFields();
    void accept() override;

    PanelHole m_hole;
    RadioGroup* m_type = new RadioGroup("Hole Type:", {"Circular", "Rectangular"}, 0);
    RadioGroup* m_mode = new RadioGroup("Offset To", {"Center", "Edge / Tangent"}, 0);
    QLineEdit* m_fromFirst = new QLineEdit("0");
    QLineEdit* m_fromSecond = new QLineEdit("0");
    QLineEdit* m_width = new QLineEdit("0");
    QLineEdit* m_height = new QLineEdit("0");
    QLineEdit* m_diameter = new QLineEdit(QString::number(m_hole.diameter));
};

}  // namespace kelvaro

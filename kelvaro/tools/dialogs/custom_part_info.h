// "Custom Part Information": the data of one custom part.

#pragma once

#include "common/dialogs/dialog_kit.h"
#include "kelvaro/bom/custom_parts.h"

class QFormLayout;

namespace kelvaro {

class CCustPartInfo : public ModuleDialog {
public:
    // The answers are priced. An edited part keeps its number and its block.
    static std::optional<CustomPart> AskNew(QWidget* parent);
    static std::optional<CustomPart> AskEdited(const CustomPart& part, QWidget* parent);

private:
    CCustPartInfo(CustomPart part, bool editing, QWidget* parent);

    QGroupBox* GeneralGroup(bool editing);
    QGroupBox* PurchaseGroup();
    QGroupBox* ManufactureGroup();
    QLineEdit* AmountEdit(double& amount);
    bool ReadCount(QLineEdit* edit, int least, int& count);
    bool ReadControls();
    void accept() override;

    CustomPart m_part;
    QLineEdit* m_custNo;
    QLineEdit* m_qty;
    QLineEdit* m_pcs;
    std::vector<std::pair<QLineEdit*, double&>> m_amounts;
};

}  // namespace kelvaro

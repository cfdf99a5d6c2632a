// "Spare Parts Browser": a working copy of the drawing's spare parts, and the catalogue to add
// from.

#pragma once

#include <map>

#include "common/dialogs/dialog_kit.h"
#include "kelvaro/bom/spare_parts.h"
#include "kelvaro/tools/dialogs/part_list.h"

namespace kelvaro {

class CSparePartsDlg : public ModuleDialog {
public:
    // The answer is in the order of the part numbers.
    static std::optional<std::vector<SparePart>> Ask(const std::vector<SparePart>& spares);

private:
    enum class Editing { Nothing, NewPart, CurrentPart };

    explicit CSparePartsDlg(const std::vector<SparePart>& spares);

    void Arrange();
    void Connect();
    void SetEditing(Editing editing);
    void ShowPart(const SparePart& spare);
    std::optional<SparePart> ReadPart();
    QTreeWidgetItem* AddRow(const SparePart& spare);

    void OnClickCurrent();
    void OnClickAvailable();
    void OnPartNumberChange();
    void OnAdd();
    void OnUpdate();
    void OnRemove();

    std::map<QString, QString> m_descriptions;
    bool m_typing = false;  // the part number is moving the selection, not the other way round
    PartList* m_currentList;
    PartList* m_availableList;
    QLineEdit* m_partNumber = new QLineEdit;
    QLineEdit* m_qty = new QLineEdit;
    QLineEdit* m_length = new QLineEdit;
    QLineEdit* m_width = new QLineEdit;
    QPushButton* m_add;
    QPushButton* m_update;
    QPushButton* m_remove;
};

}  // namespace kelvaro

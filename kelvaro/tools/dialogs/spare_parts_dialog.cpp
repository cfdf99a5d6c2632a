/*
 * Edits a list of spare parts in a modal dialog, where the rows of the upper list are the data and
 * the entry fields only a buffer for one part. A selection in either list clears the other's,
 * fills the fields and decides by SetEditing whether Add or Update and Remove are enabled. Typing
 * a part number moves the selection in the catalogue list instead, with m_typing set to stop it
 * from coming back into the field. Add and Update check the fields in ReadPart before a row
 * changes, and Ask reads the rows back once the dialog is accepted.
 */
#include "kelvaro/tools/dialogs/spare_parts_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

#include "kelvaro/bom/length_error.h"
#include "kelvaro/catalogue/product_database.h"
#include "kelvaro/catalogue/product_lookups.h"
#include "kelvaro/core/xdata_keys.h"
#include "support/message_box.h"
#include "support/number_text.h"

namespace kelvaro {
namespace {

// In the order of the headings of the current list. The description follows in a fifth column that
// has no name here, because it is filled once in AddRow and not read back.
enum Column { kId, kQty, kLength, kWidth };
constexpr int kDecimals = 4;

// The texts are the dialog's only copy of the amounts, so what Ask returns has the decimals that
// are shown here. PartOf must be changed together with this.
void ShowAmounts(QTreeWidgetItem& row, const SparePart& spare) {
    row.setText(kQty, QString::number(spare.quantity));
    row.setText(kLength, support::FixedText(spare.length, kDecimals));
    row.setText(kWidth, support::FixedText(spare.width, kDecimals));
}

SparePart PartOf(const QTreeWidgetItem& row) {
    return {row.text(kId), support::LeadingInt(row.text(kQty)),
            support::LeadingReal(row.text(kLength)), support::LeadingReal(row.text(kWidth))};
}

}  // namespace

// Nullopt means that the user cancelled. An empty vector is an answer too: every spare has been
// removed.
std::optional<std::vector<SparePart>> CSparePartsDlg::Ask(const std::vector<SparePart>& spares) {
    CSparePartsDlg dialog(spares);
    if (!dialog.exec()) return std::nullopt;
    std::vector<SparePart> edited;
    for (int row = 0; row < dialog.m_currentList->topLevelItemCount(); ++row)
        edited.push_back(PartOf(*dialog.m_currentList->topLevelItem(row)));
    return edited;
}

CSparePartsDlg::CSparePartsDlg(const std::vector<SparePart>& spares)
    : ModuleDialog("Spare Parts Browser"),
      m_currentList(
          new PartList("Current Spare Parts", {"ID", "QTY", "Length", "Width", "Description"})),
      m_availableList(new PartList("All Available Parts", {"ID", "Description"})),
      m_add(new QPushButton("&Add")),
      m_update(new QPushButton("Update")),
      m_remove(new QPushButton("&Remove")) {
    using namespace products;
    // Must run before the spares are added, since AddRow takes their descriptions from the map
    // that is filled here. The ID is trimmed for both the map and the list, so that the two agree.
    for (auto row = QueryProducts({"select %1, %2 from products", {ID, Description}}); !row.IsEOF();
         row.MoveNext()) {
        const QString id = row.Text(ID).trimmed();
        if (id.isEmpty()) continue;
        m_descriptions[id] = row.Text(Description);
        m_availableList->AddRow({id, row.Text(Description)});
    }
    for (const SparePart& spare : spares) AddRow(spare);
    // Several rows can be marked, but filling the fields, Update and Remove work with the topmost
    // one.
    m_currentList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Arrange();
    Connect();
    ShowPart({});
    SetEditing(Editing::Nothing);
    m_partNumber->setFocus();
}

void CSparePartsDlg::Arrange() {
    auto* entry = new QGridLayout;
    const std::pair<QString, QLineEdit*> fields[]{{"Part Number:", m_partNumber},
                                                  {"Qty:", m_qty},
                                                  {"Length:", m_length},
                                                  {"Width:", m_width}};
    int column = 0;
    for (const auto& [caption, edit] : fields) {
        auto* label = new QLabel(caption);
        label->setBuddy(edit);
        entry->addWidget(label, 0, column);
        entry->addWidget(edit, 1, column);
        // The increment comes last, after both widgets have been placed in this column. The four
        // fields take columns 0 to 3, which leaves 4 to 6 for the buttons beside them.
        entry->setColumnStretch(column++, edit == m_partNumber ? 2 : 1);
    }
    for (QPushButton* button : {m_add, m_update, m_remove}) entry->addWidget(button, 1, column++);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_currentList->WithCaption(), 2);
    layout->addLayout(entry);
    layout->addLayout(m_availableList->WithCaption(), 3);
    layout->addWidget(MakeButtons(QDialogButtonBox::Save | QDialogButtonBox::Cancel));
    resize(700, 600);
}

void CSparePartsDlg::Connect() {
    // A click on the row that is selected already changes no selection.
    connect(m_currentList, &PartList::itemClicked, this, &CSparePartsDlg::OnClickCurrent);
    connect(m_currentList, &PartList::itemSelectionChanged, this, &CSparePartsDlg::OnClickCurrent);
    connect(m_availableList, &PartList::itemClicked, this, &CSparePartsDlg::OnClickAvailable);
    connect(m_availableList, &PartList::itemSelectionChanged, this,
            &CSparePartsDlg::OnClickAvailable);
    // The fields are filled afresh first, so a double click adds the part with quantity 1,
    // whatever had been typed there before.
    connect(m_availableList, &PartList::itemDoubleClicked, this, [this] {
        OnClickAvailable();
        OnAdd();
    });
    // textEdited reports only what the user types. With textChanged, the setText calls in ShowPart
    // and in the handler itself would start the handler again.
    connect(m_partNumber, &QLineEdit::textEdited, this, &CSparePartsDlg::OnPartNumberChange);
    connect(m_add, &QPushButton::clicked, this, &CSparePartsDlg::OnAdd);
    connect(m_update, &QPushButton::clicked, this, &CSparePartsDlg::OnUpdate);
    connect(m_remove, &QPushButton::clicked, this, &CSparePartsDlg::OnRemove);
}

// Enter takes what has been typed, where "Save" would close the dialog without it.
void CSparePartsDlg::SetEditing(Editing editing) {
    // With Nothing all three buttons are disabled. Add is still the default button then, and Enter
    // has no effect because Qt does not click a disabled one.
    m_add->setEnabled(editing == Editing::NewPart);
    m_update->setEnabled(editing == Editing::CurrentPart);
    m_remove->setEnabled(editing == Editing::CurrentPart);
    (editing == Editing::CurrentPart ? m_update : m_add)->setDefault(true);
}

void CSparePartsDlg::ShowPart(const SparePart& spare) {
    // setText moves the cursor to the end, which would disturb a user who is still typing a number
    // that already matches.
    if (m_partNumber->text() != spare.partNumber) m_partNumber->setText(spare.partNumber);
    m_qty->setText(QString::number(spare.quantity));
    m_length->setText(support::ShortestText(spare.length));
    m_width->setText(support::ShortestText(spare.width));
}

// Nullopt stops Add and Update before they touch the list. The fields keep their contents, so the
// user can correct them.
std::optional<SparePart> CSparePartsDlg::ReadPart() {
    const auto quantity = ReadInteger(m_qty, 0, kXdInt16Max);
    if (!quantity) return std::nullopt;
    SparePart spare{m_partNumber->text(), *quantity};
    if (!ReadAmounts({{m_length, spare.length}, {m_width, spare.width}})) return std::nullopt;
    const double longest = GetProductMaxLen(spare.partNumber);
    // A longest length of 0 or less sets no limit. With a limit of 240, a length of 240 passes and
    // 240.5 is refused.
    if (longest <= 0 || spare.length <= longest) return spare;
    ShowExtrusionTooLong(spare.partNumber, longest);
    return std::nullopt;
}

// A part that is in the list already gets another row, so one part number can stand there with
// several lengths. A number that the catalogue lacks gets an empty description.
QTreeWidgetItem* CSparePartsDlg::AddRow(const SparePart& spare) {
    QTreeWidgetItem* row =
        m_currentList->AddRow({spare.partNumber, {}, {}, {}, m_descriptions[spare.partNumber]});
    ShowAmounts(*row, spare);
    return row;
}

void CSparePartsDlg::OnClickCurrent() {
    const QTreeWidgetItem* row = m_currentList->SelectedRow();
    // Clearing this list from OnClickAvailable also signals a changed selection. The return here,
    // and the like one there, keeps the two handlers from undoing each other's work.
    if (!row) return;
    m_availableList->clearSelection();
    SetEditing(Editing::CurrentPart);
    ShowPart(PartOf(*row));
}

void CSparePartsDlg::OnClickAvailable() {
    // While the user types, the selection runs ahead of the text: "A1" may select "A10", and
    // without m_typing the field would be overwritten with "A10" at once.
    if (m_typing || !m_availableList->SelectedRow()) return;
    m_currentList->clearSelection();
    SetEditing(Editing::NewPart);
    ShowPart({m_availableList->SelectedPart(), 1});
}

void CSparePartsDlg::OnPartNumberChange() {
    const QString typed = m_partNumber->text().toUpper();
    const int cursor = m_partNumber->cursorPosition();
    // Upper case replaces the whole text, and that would leave the cursor at the end even when the
    // change was made in the middle.
    m_partNumber->setText(typed);
    m_partNumber->setCursorPosition(cursor);

    // Until the number is complete there is nothing to add, and a row selected in the current list
    // no longer belongs to the text in the field.
    SetEditing(Editing::Nothing);
    if (QTreeWidgetItem* first = m_availableList->FindRow(typed, Qt::MatchStartsWith)) {
        const QScopedValueRollback typing(m_typing, true);
        m_availableList->setCurrentItem(first);
        m_availableList->scrollToItem(first, QAbstractItemView::PositionAtTop);
    }
    // Here m_typing is false again, so a complete number counts as a click. The row selected above
    // is the right one, because the sorted list has "A1" before "A10" and other longer numbers.
    if (m_availableList->FindRow(typed)) OnClickAvailable();
}

void CSparePartsDlg::OnAdd() {
    if (const auto spare = ReadPart()) m_currentList->scrollToItem(AddRow(*spare));
}

void CSparePartsDlg::OnUpdate() {
    const auto spare = ReadPart();
    if (!spare) return;
    // Any edit of the part number disables Update, so the selected row still has the number that
    // is in the field. Only its amounts change, which leaves the list sorted. Without a selection
    // the first row of that number is taken, or a new one is added.
    QTreeWidgetItem* row = m_currentList->SelectedRow();
    if (!row) row = m_currentList->FindRow(spare->partNumber);
    ShowAmounts(row ? *row : *AddRow(*spare), *spare);
}

void CSparePartsDlg::OnRemove() {
    QTreeWidgetItem* row = m_currentList->SelectedRow();
    if (!row)
        return support::ShowWarning("Nothing Selected, Please select a Spare Part to remove",
                                    "Nothing Selected");
    m_currentList->RemoveRow(row);
    m_partNumber->setFocus();
    // clear() does not count as typing and starts no handler, so the buttons have to be reset by
    // hand.
    m_partNumber->clear();
    SetEditing(Editing::Nothing);
}

}  // namespace kelvaro

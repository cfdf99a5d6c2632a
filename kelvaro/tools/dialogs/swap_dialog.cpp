/*
 * Replaces the part number of the selected parts, one number at a time. A derived class fills the
 * dialog through AddPart, which keeps every part but shows each number once, together with the
 * candidates found for it. A selection on the left fills the right list, and a product chosen
 * there enables the conversion. Convert then writes the new number to the parts in one
 * transaction, and OnSwapped lets the derived class adapt each of them.
 */
#include "kelvaro/tools/dialogs/swap_dialog.h"

#include <QBoxLayout>
#include <QPushButton>

#include "host/drawing/drawing.h"
#include "host/editor/display.h"
#include "kelvaro/catalogue/product_database.h"
#include "kelvaro/catalogue/product_lookups.h"
#include "kelvaro/core/entity_xdata.h"
#include "support/message_box.h"

namespace kelvaro {
namespace {

// Marks the row that only tells the user that nothing fits. Target turns it into an empty string,
// so it cannot be swapped to.
const QString kNoCandidate = "*";
const QStringList kHeadings{"Part Number", "Description"};

}  // namespace

SwapDialog::SwapDialog(const QString& caption, const QString& kind)
    : ModuleDialog(caption),
      m_partList(
          new PartList("Existing " + kind + " contained within your selection set:", kHeadings)),
      m_candidateList(new PartList("Available " + kind + " to swap to:", kHeadings)) {
    auto* convert = new QPushButton(">> Do Conversion >>");
    convert->setEnabled(false);
    // Qt lets Enter press an auto-default button of a dialog, and that could start a conversion by
    // accident.
    convert->setAutoDefault(false);
    QDialogButtonBox* buttons = MakeButtons(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setText("Exit");

    auto* grid = new QGridLayout(this);
    grid->addLayout(m_partList->WithCaption(), 0, 0);
    grid->addLayout(m_candidateList->WithCaption(), 0, 1);
    grid->addWidget(convert, 1, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(buttons, 1, 1, Qt::AlignRight);
    for (const int column : {0, 1}) grid->setColumnStretch(column, 1);
    resize(860, 320);

    connect(m_partList, &PartList::itemSelectionChanged, this, &SwapDialog::ShowCandidates);
    connect(m_candidateList, &PartList::itemSelectionChanged, convert,
            [this, convert] { convert->setEnabled(!Target().isEmpty()); });
    connect(m_candidateList, &PartList::itemDoubleClicked, this, &SwapDialog::OnDoConversion);
    connect(convert, &QPushButton::clicked, this, &SwapDialog::OnDoConversion);
}

void SwapDialog::AddPart(AcDbObjectId id, const QString& partNumber,
                         const std::function<QStringList()>& candidates) {
    // Three bars with one number give three entries here, but one row and one search for
    // candidates. When the catalogue cannot be opened the number gets no row, so the part cannot
    // be chosen.
    m_parts.push_back({id, partNumber});
    if (m_candidates.contains(partNumber) || !OpenProductDatabase()) return;
    m_candidates[partNumber] = candidates();
    m_partList->AddRow({partNumber, GetProductDescription(partNumber)});
}

void SwapDialog::ShowCandidates() {
    // clear() alone drops the rows without signalling a changed selection, and the convert button
    // would stay enabled with no target.
    m_candidateList->clearSelection();
    m_candidateList->clear();
    if (!m_partList->SelectedRow()) return;
    // at() finds an entry for every row, because AddPart stores the candidates before it adds the
    // row.
    const QStringList& candidates = m_candidates.at(m_partList->SelectedPart());
    for (const QString& id : candidates) m_candidateList->AddRow({id, GetProductDescription(id)});
    if (candidates.isEmpty())
        m_candidateList->AddRow({kNoCandidate, "No same size extrusions exist"});
}

QString SwapDialog::Target() const {
    const QString chosen = m_candidateList->SelectedPart();
    return chosen == kNoCandidate ? QString() : chosen;
}

// All parts of that number or none.
bool SwapDialog::Convert(const QString& source, const QString& target) {
    ScopedTransaction transaction(WorkingDatabase());
    // The numbers in m_parts are those from the time the dialog was filled. Parts swapped from A
    // to B are therefore left alone when B is later swapped to C.
    for (const Part& part : m_parts) {
        if (part.number.compare(source, Qt::CaseInsensitive) != 0) continue;
        EntityXData xdata(part.id);
        xdata.SetString(key::kExtPn, kXdText, target);
        // Returning without Commit gives up the numbers already written to earlier parts.
        if (!xdata.Save()) return false;
        OnSwapped(part.id, target);
    }
    transaction.Commit();
    return true;
}

void SwapDialog::OnDoConversion() {
    const QString source = m_partList->SelectedPart();
    // A double click comes here without passing the button, so the row that stands for no
    // candidate has to be refused again.
    if (Target().isEmpty()) return;
    if (!Convert(source, Target())) {
        support::ShowError("A selected " + source + " is on a locked layer. None was swapped.",
                           "Swap Error");
        return;
    }
    // This clears the selection on the left, which in turn empties the candidates and disables the
    // button. The source was copied beforehand and does not depend on the row.
    m_partList->RemoveRow(m_partList->SelectedRow());
    acedUpdateDisplay();
}

}  // namespace kelvaro

/*
 * Shows parts as rows kept in order of the part number in column 0, without regard to case. AddRow
 * finds the place for a new row by binary search, so it depends on that order: a row put in
 * elsewhere, or a changed column 0, would send later rows to wrong places. The other methods find,
 * report or delete rows.
 */
#include "kelvaro/tools/dialogs/part_list.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>

#include <algorithm>
#include <ranges>

namespace kelvaro {
namespace {

constexpr int kPartNumberWidth = 110;
constexpr int kNumberWidth = 76;

}  // namespace

PartList::PartList(const QString& caption, const QStringList& headings) {
    setAccessibleName(caption);
    setHeaderLabels(headings);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    header()->setSectionsMovable(false);
    header()->setDefaultSectionSize(kNumberWidth);
    setColumnWidth(0, kPartNumberWidth);
}

QLayout* PartList::WithCaption() {
    auto* layout = new QVBoxLayout;
    layout->addWidget(new QLabel(accessibleName()));
    layout->addWidget(this);
    return layout;
}

QTreeWidgetItem* PartList::AddRow(const QStringList& texts) {
    // The search treats the row numbers as a sorted range. With rows A, B, B, C a new "b" is not
    // less than either B, so the first row that fails the test is C and the new one goes in at
    // index 3.
    const auto rows = std::views::iota(0, topLevelItemCount());
    const auto behind = std::ranges::partition_point(rows, [&](int row) {
        return topLevelItem(row)->text(0).compare(texts.front(), Qt::CaseInsensitive) <= 0;
    });
    auto* row = new QTreeWidgetItem(texts);
    insertTopLevelItem(static_cast<int>(behind - rows.begin()), row);
    return row;
}

QTreeWidgetItem* PartList::FindRow(const QString& part, Qt::MatchFlags match) const {
    return findItems(part, match).value(0);
}

QTreeWidgetItem* PartList::SelectedRow() const {
    const QList<QTreeWidgetItem*> rows = selectedItems();
    if (rows.isEmpty()) return nullptr;
    // Qt promises no order for selectedItems, hence the search for the smallest index.
    return std::ranges::min(rows, {}, [this](auto* row) { return indexOfTopLevelItem(row); });
}

QString PartList::SelectedPart() const {
    const QTreeWidgetItem* row = SelectedRow();
    return row ? row->text(0) : QString();
}

void PartList::RemoveRow(QTreeWidgetItem* row) {
    // Or its neighbour would take over the selection.
    selectionModel()->clear();
    delete row;
}

}  // namespace kelvaro

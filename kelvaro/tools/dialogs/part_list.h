// The list of the tools' dialogs: a caption over rows that begin with a part number and stay sorted
// by it. The last column takes the width that is left.

#pragma once

#include <QTreeWidget>

class QLayout;

namespace kelvaro {

class PartList : public QTreeWidget {
public:
    PartList(const QString& caption, const QStringList& headings);

    // The list under its caption, to be added to the dialog.
    QLayout* WithCaption();

    // Behind the rows of the same part number.
    QTreeWidgetItem* AddRow(const QStringList& texts);
    // Without regard to case. Null when there is none.
    QTreeWidgetItem* FindRow(const QString& part,
                             Qt::MatchFlags match = Qt::MatchFixedString) const;
    // The topmost, or null.
    QTreeWidgetItem* SelectedRow() const;
    QString SelectedPart() const;  // empty when there is none
    void RemoveRow(QTreeWidgetItem* row);
};

}  // namespace kelvaro

// Finds the things in a dialog that a script names by the texts that a user would read.

#pragma once

#include <QAbstractItemView>
#include <QWidget>

#include <optional>

namespace host {

// The open menu, or else the dialog in front; null when there is neither.
QWidget* FrontDialog();

// Whether `shown` reads as `wanted`, apart from mnemonics, letter case and a closing ":" or "...".
bool ReadsAs(const QString& shown, const QString& wanted);

template <class Widget>
QList<Widget*> VisibleChildren(const QWidget& parent) {
    QList<Widget*> children = parent.findChildren<Widget*>();
    children.removeIf([&](const Widget* child) {
        return !child->isVisible() || child->window() != parent.window();
    });
    return children;
}

// One way to read a name: `text` anywhere in `scope`.
struct ScopedName {
    QWidget* scope;
    QString text;
};

// The whole name in the whole dialog, then each reading as "Group/Label".
std::vector<ScopedName> Readings(QWidget& dialog, const QString& name);

// The input that a label stands for, or the one that carries `label` as its own name.
QWidget* FindField(QWidget& scope, const QString& label);

struct Cell {
    QAbstractItemView* view;
    QModelIndex index;
};

// Every cell of a list, table or tree, in reading order.
std::vector<Cell> Cells(QAbstractItemView& view);

// The first cell that reads as `text`, or as "Parent/Child"; or else the first that contains it.
std::optional<Cell> FindCell(QWidget& dialog, const QString& text);

// All that the dialog shows, one control or row a line.
QString DialogText(QWidget& dialog);

}  // namespace host

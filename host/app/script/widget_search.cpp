#include "host/app/script/widget_search.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace host {
namespace {

QString WithoutMnemonic(QString text) {
    for (qsizetype i = text.indexOf('&'); i >= 0; i = text.indexOf('&', i + 1))
        if (text.mid(i + 1, 1) != " ") text.remove(i, 1);
    return text;
}

QString Core(const QString& text) {
    QString core = WithoutMnemonic(text.section('\t', 0, 0)).simplified();
    while (core.size() > 3 && QStringView(u":.\u2026 ").contains(core.back())) core.chop(1);
    return core.endsWith(':') ? core.chopped(1) : core;
}

bool IsInput(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
        return false;
    return widget->inherits("QLineEdit") || widget->inherits("QComboBox") ||
           widget->inherits("QAbstractSpinBox") || widget->inherits("QPlainTextEdit") ||
           widget->inherits("QTextEdit");
}

QRect PlaceInWindow(const QWidget& widget) {
    return {widget.mapTo(widget.window(), QPoint()), widget.size()};
}

// The input to the right of a label that has no buddy, or else the one below it.
QWidget* InputBeside(const QLabel& label) {
    const QRect from = PlaceInWindow(label);
    constexpr int kAnotherRow = 100'000;
    QWidget* nearest = nullptr;
    int least = INT_MAX;
    for (QWidget* widget : VisibleChildren<QWidget>(*label.parentWidget())) {
        const QRect to = PlaceInWindow(*widget);
        if (!IsInput(widget) || to.bottom() < from.top() || to.right() < from.left()) continue;
        const int distance = (to.topLeft() - from.topLeft()).manhattanLength() +
                             (to.top() > from.bottom() ? kAnotherRow : 0);
        if (distance >= least) continue;
        least = distance;
        nearest = widget;
    }
    return nearest;
}

void CollectCells(QAbstractItemView& view, const QModelIndex& parent, std::vector<Cell>& cells) {
    QAbstractItemModel& model = *view.model();
    if (model.canFetchMore(parent)) model.fetchMore(parent);
    const bool isList = qobject_cast<QListView*>(&view);
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < (isList ? 1 : model.columnCount(parent)); ++column)
            cells.push_back({&view, model.index(row, column, parent)});
        if (!isList) CollectCells(view, model.index(row, 0, parent), cells);
    }
}

bool IsAtPath(const QModelIndex& index, const QString& path) {
    const QString text = index.data().toString();
    if (text.isEmpty()) return false;
    if (ReadsAs(text, path)) return true;
    const qsizetype cut = path.lastIndexOf('/');
    return cut > 0 && ReadsAs(text, path.mid(cut + 1)) && IsAtPath(index.parent(), path.left(cut));
}

QString RowsText(QAbstractItemView& view) {
    QString text;
    for (const Cell& cell : Cells(view))
        text += (cell.index.column() == 0 ? "\n" : " | ") + cell.index.data().toString();
    return text.mid(1);
}

QString ButtonText(const QAbstractButton& button) {
    const QString text = button.text().isEmpty() ? button.toolTip() : button.text();
    const char* mark = !button.isCheckable() ? "" : button.isChecked() ? "[x] " : "[ ] ";
    return mark + WithoutMnemonic(text);
}

QString OwnText(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        const bool rich =
            label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text());
        return rich             ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
               : label->buddy() ? WithoutMnemonic(label->text())
                                : label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return ButtonText(*button);
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) return WithoutMnemonic(group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return edit->displayText();
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) return combo->currentText();
    if (auto* edit = qobject_cast<QTextEdit*>(&widget)) return edit->toPlainText();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) return edit->toPlainText();
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) return RowsText(*view);
    return {};
}

}  // namespace

QWidget* FrontDialog() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) return menu;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<QDialog*>(window)) return window;
    return nullptr;
}

bool ReadsAs(const QString& shown, const QString& wanted) {
    return !shown.isEmpty() && Core(shown).compare(Core(wanted), Qt::CaseInsensitive) == 0;
}

std::vector<ScopedName> Readings(QWidget& dialog, const QString& name) {
    std::vector<ScopedName> readings{{&dialog, name}};
    for (qsizetype cut = name.indexOf('/'); cut >= 0; cut = name.indexOf('/', cut + 1)) {
        for (QWidget* widget : VisibleChildren<QWidget>(dialog)) {
            const auto* group = qobject_cast<QGroupBox*>(widget);
            if (ReadsAs(group ? group->title() : widget->accessibleName(), name.left(cut)))
                readings.push_back({widget, name.mid(cut + 1)});
        }
    }
    return readings;
}

QWidget* FindField(QWidget& scope, const QString& label) {
    for (const QLabel* caption : VisibleChildren<QLabel>(scope)) {
        if (!ReadsAs(caption->text(), label)) continue;
        QWidget* buddy = caption->buddy();
        if (QWidget* field = buddy && IsInput(buddy) ? buddy : InputBeside(*caption)) return field;
    }
    for (QWidget* widget : VisibleChildren<QWidget>(scope)) {
        const auto* box = qobject_cast<QCheckBox*>(widget);
        if (box && ReadsAs(box->text(), label)) return widget;
        if (!box && !IsInput(widget)) continue;
        if (ReadsAs(widget->accessibleName(), label) ||
            ReadsAs(widget->property("placeholderText").toString(), label))
            return widget;
    }
    return nullptr;
}

std::vector<Cell> Cells(QAbstractItemView& view) {
    std::vector<Cell> cells;
    if (view.model() && !qobject_cast<QHeaderView*>(&view))
        CollectCells(view, view.rootIndex(), cells);
    return cells;
}

std::optional<Cell> FindCell(QWidget& dialog, const QString& text) {
    std::optional<Cell> containing;
    for (const auto& [scope, name] : Readings(dialog, text)) {
        auto views = VisibleChildren<QAbstractItemView>(*scope);
        if (auto* itself = qobject_cast<QAbstractItemView*>(scope)) views.prepend(itself);
        for (QAbstractItemView* view : views) {
            for (const Cell& cell : Cells(*view)) {
                if (IsAtPath(cell.index, name)) return cell;
                if (!containing && cell.index.data().toString().contains(name)) containing = cell;
            }
        }
    }
    return containing;
}

QString DialogText(QWidget& dialog) {
    QStringList lines{dialog.windowTitle()};
    const auto add = [&](const QString& text, bool enabled) {
        if (!text.isEmpty()) lines << (enabled ? text : text + " (disabled)");
    };
    if (qobject_cast<QMenu*>(&dialog))
        for (const QAction* item : dialog.actions())
            add(WithoutMnemonic(item->text()), item->isEnabled());
    // Windows of its own that the dialog has opened, such as balloon tips, count too.
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        if (widget->isVisible()) add(OwnText(*widget), widget->isEnabled());
    return lines.join('\n');
}

}  // namespace host

// How the property tree looks, and when it commits.

#include "stowbay/window/option_tree.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

#include "stowbay/window/balloon.h"

namespace stowbay {
namespace {

constexpr int kLabelWidth = 190;
constexpr QMargins kControlInset(0, 2, 6, 3);
constexpr const char* kStyle = R"(
    QTreeWidget { selection-background-color: #dfeafb; selection-color: palette(text); outline: 0; }
    QTreeWidget::item { height: 26px; border-bottom: 1px solid #e8ecf1; }
    QTreeWidget::item:selected { background: #dfeafb; color: palette(text); }
    QLineEdit { selection-background-color: palette(highlight); selection-color: white; }
    #description { background: palette(alternate-base); border: 1px solid #c9cfd8; }
    #title { font-weight: bold; }
    #reminder { color: #a35c00; })";

// Keeps the controls of neighbouring rows apart.
class InsetDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void updateEditorGeometry(QWidget* control, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        control->setGeometry(option.rect - kControlInset);
    }
};

QLabel* PlainLabel(const char* name, const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

bool LeavesSpinner(const QWidget& widget, const QFocusEvent& event) {
    return qobject_cast<const QAbstractSpinBox*>(&widget) &&
           event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

}  // namespace

OptionTree::OptionTree()
    : m_rows(new QTreeWidget),
      m_title(PlainLabel("title")),
      m_help(PlainLabel("help")),
      m_reminder(PlainLabel("reminder", "Press Enter to apply the change.")) {
    setStyleSheet(kStyle);
    m_rows->setAccessibleName("Properties");
    m_rows->setColumnCount(2);
    m_rows->setItemDelegate(new InsetDelegate(m_rows));
    m_rows->setHeaderHidden(true);
    m_rows->setColumnWidth(0, kLabelWidth);
    m_rows->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_rows->installEventFilter(this);
    connect(m_rows, &QTreeWidget::currentItemChanged, this, &OptionTree::OnCurrentChanged);
    connect(m_rows, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row, int column) {
        Commit();
        if (column == 1) Activate(row);
    });

    auto* description = new QFrame;
    description->setObjectName("description");
    m_help->setWordWrap(true);
    auto* texts = new QGridLayout(description);
    texts->setVerticalSpacing(2);
    texts->addWidget(m_title, 0, 0);
    texts->addWidget(m_reminder, 0, 1, Qt::AlignRight);
    texts->addWidget(m_help, 1, 0, 1, 2);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(m_rows, 1);
    column->addWidget(description);
    Describe();
}

void OptionTree::Clear() {
    m_edited = nullptr;
    m_group = nullptr;
    m_items.clear();
    m_rows->clear();
    Describe();
}

void OptionTree::Reload() {
    m_edited = nullptr;
    const QScopedValueRollback loading(m_loading, true);
    for (const Item& item : m_items)
        if (item.load) item.load();
    Describe();
}

void OptionTree::Commit() {
    const Item* item = ItemIn(std::exchange(m_edited, nullptr));
    if (!item) return;
    m_committing = item->control;
    const bool changed = item->commit();
    {
        const QScopedValueRollback loading(m_loading, true);
        item->load();
    }
    Describe();
    if (changed) emit Committed();
}

void OptionTree::Refuse(const QString& title, const QString& text) {
    ShowBalloon(*m_committing, title, text, BalloonAnchor::Centre);
}

void OptionTree::OnEdited(const QWidget* control) {
    const Item* item = ItemHolding(control);
    if (m_loading || !item) return;
    m_rows->setCurrentItem(item->row, 0);
    m_edited = item->row;
    Describe();
}

void OptionTree::OnCurrentChanged(QTreeWidgetItem* row) {
    if (row != m_edited) Commit();
    // The arrow keys leave a control without taking the focus along.
    const Item* focused = ItemHolding(QApplication::focusWidget());
    if (focused && focused->row != row) m_rows->setFocus();
    Describe();
}

void OptionTree::Activate(const QTreeWidgetItem* row) {
    Commit();
    const Item* item = ItemIn(row);
    if (!item) return;
    if (const auto action = item->activate) return action();  // a copy outlives Clear
    item->control->setFocus();
}

bool OptionTree::OnKey(int key) {
    if (key == Qt::Key_Escape && m_edited)
        Reload();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        Activate(m_rows->currentItem());
    else
        return false;
    return true;
}

bool OptionTree::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) return OnKey(static_cast<QKeyEvent*>(event)->key());
    const auto* widget = static_cast<QWidget*>(watched);
    const bool focus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (const Item* item = focus ? ItemHolding(widget) : nullptr) {
        const auto& change = *static_cast<QFocusEvent*>(event);
        if (change.gotFocus())
            m_rows->setCurrentItem(item->row, 0);
        else if (LeavesSpinner(*widget, change))
            Commit();
    }
    // The wheel scrolls the tree, and does not turn the values that pass under the pointer.
    if (event->type() != QEvent::Wheel || widget == m_rows || widget->hasFocus()) return false;
    event->ignore();
    return true;
}

void OptionTree::Describe() {
    const QTreeWidgetItem* row = m_rows->currentItem();
    m_title->setText(row ? row->text(0) : "No Item Selected");
    m_help->setText(row ? row->whatsThis(0) : "Select an item to see its description.");
    m_reminder->setVisible(m_edited);
}

const OptionTree::Item* OptionTree::ItemIn(const QTreeWidgetItem* row) const {
    const auto found = std::ranges::find(m_items, row, &Item::row);
    return found == m_items.end() ? nullptr : &*found;
}

const OptionTree::Item* OptionTree::ItemHolding(const QWidget* widget) const {
    const auto found = std::ranges::find_if(m_items, [&](const Item& item) {
        return item.control == widget || item.control->isAncestorOf(widget);
    });
    return found == m_items.end() ? nullptr : &*found;
}

}  // namespace stowbay

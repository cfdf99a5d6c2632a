/*
 * Shows the sets and their nested libraries and keeps the selected node in step with the current
 * library or set in Settings. Each item points to its subject, and m_nodes leads back from subject
 * to item. A change of node arrives in currentChanged, which marks the node, stores the new
 * current library or set and then emits SelectionChanged. Fill and SelectCurrent go the other way,
 * from Settings to the tree, and block signals so that this path stops before it writes to
 * Settings.
 */
#include "stowbay/window/library_tree.h"

#include <QScrollBar>

#include "stowbay/library/settings_data.h"
#include "stowbay/window/icons.h"
#include "stowbay/window/progress_delegate.h"

namespace stowbay {
namespace {

constexpr QRgb kUnfocusedSelection = 0xffdfeafb;

QObject* SubjectOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, Qt::UserRole).value<QObject*>() : nullptr;
}

// Null for a set's node as well as for no node, so callers can use it to tell libraries from sets.
Library* LibraryOf(const QTreeWidgetItem* item) {
    return qobject_cast<Library*>(SubjectOf(item));
}

void SetBold(QTreeWidgetItem& item, bool bold) {
    QFont font = item.font(0);
    font.setBold(bold);
    item.setFont(0, font);
}

}  // namespace

LibraryTree::LibraryTree(Sets sets) : m_sets(sets) {
    setAccessibleName("Libraries");
    setHeaderHidden(true);
    setItemDelegate(new ProgressDelegate(this));
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, kUnfocusedSelection);
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Text));
    setPalette(colours);
}

void LibraryTree::Fill() {
    const QSignalBlocker quiet(this);
    const QObject* selected = Selected();
    const int scrolled = verticalScrollBar()->value();
    QHash<const QObject*, bool> wasExpanded;
    // The old states are read before clear() deletes the items, and m_nodes is emptied in the same
    // step so that no pointer to a deleted item stays behind.
    for (const QTreeWidgetItem* item : std::exchange(m_nodes, {}))
        wasExpanded.insert(SubjectOf(item), item->isExpanded());
    setCurrentItem(nullptr);
    clear();

    for (LibrarySet* set : Settings().AllSets()) {
        if (m_sets == Sets::Editable && !set->GetEditable()) continue;
        QTreeWidgetItem* item = AddNode(invisibleRootItem(), set, set->GetName(), SetIcon(*set));
        SetBold(*item, m_sets == Sets::All);
        for (const auto& library : set->Libraries()) InsertIntoTree(*library, item, wasExpanded);
        item->setExpanded(true);
    }
    SelectCurrent();
    // The old scroll position is of use only if the same subject is still selected. The old
    // pointer is merely compared, never followed.
    if (Selected() != selected) return;
    // The scroll bar's range must cover the new rows first, or setValue would cut the position
    // down to the old range.
    doItemsLayout();
    verticalScrollBar()->setValue(scrolled);
}

QTreeWidgetItem* LibraryTree::AddNode(QTreeWidgetItem* parent, QObject* subject,
                                      const QString& name, const QIcon& icon) {
    auto* item = new QTreeWidgetItem(parent, QStringList{name});
    item->setData(0, Qt::UserRole, QVariant::fromValue(subject));
    item->setIcon(0, icon);
    m_nodes.insert(subject, item);
    return item;
}

void LibraryTree::InsertIntoTree(Library& library, QTreeWidgetItem* parent,
                                 const QHash<const QObject*, bool>& wasExpanded) {
    QTreeWidgetItem* item = AddNode(parent, &library, library.GetName(), LibraryIcon());
    for (const auto& sub : library.SubLibraries()) InsertIntoTree(*sub, item, wasExpanded);
    // A library that was in the tree before keeps its state there; a new one takes the state
    // stored in the library.
    item->setExpanded(wasExpanded.value(&library, library.GetExpanded()));
}

void LibraryTree::SelectCurrent() {
    const QSignalBlocker quiet(this);
    // The library comes first, then the set. If neither has a node, the null item clears the
    // selection.
    setCurrentItem(m_nodes.value(Settings().CurrentLibrary, m_nodes.value(Settings().CurrentSet)));
}

QObject* LibraryTree::Selected() const {
    return SubjectOf(currentItem());
}

QObject* LibraryTree::SubjectAt(QPoint place) const {
    return SubjectOf(itemAt(place));
}

// Signals are not blocked here, so a change is stored and announced. An unknown subject clears the
// selection.
void LibraryTree::Select(const QObject* subject) {
    setCurrentItem(m_nodes.value(subject));
}

void LibraryTree::Expand(const QObject* subject) {
    if (QTreeWidgetItem* item = m_nodes.value(subject)) item->setExpanded(true);
}

void LibraryTree::StoreExpansion() const {
    for (const QTreeWidgetItem* item : m_nodes)
        if (Library* library = LibraryOf(item)) library->SetExpanded(item->isExpanded());
}

// Runs even while the tree's signals are blocked, because the call comes from the selection model.
void LibraryTree::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeWidget::currentChanged(current, previous);
    if (QTreeWidgetItem* left = itemFromIndex(previous); LibraryOf(left)) SetBold(*left, false);
    QTreeWidgetItem* item = itemFromIndex(current);
    if (LibraryOf(item)) SetBold(*item, true);
    for (QTreeWidgetItem* above = item; above && (above = above->parent());)
        above->setExpanded(true);
    if (signalsBlocked()) return;

    if (item) item->setSelected(true);  // the focus alone makes a first node current
    // At most one of the two is set: choosing a library clears the current set, and the other way
    // round. Both are stored before the signal, so that listeners find them up to date.
    Settings().CurrentLibrary = LibraryOf(item);
    Settings().CurrentSet = qobject_cast<LibrarySet*>(SubjectOf(item));
    emit SelectionChanged();
}

}  // namespace stowbay

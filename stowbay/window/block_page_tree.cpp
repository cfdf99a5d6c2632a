// The Blocks page's tree of sets and libraries, and Quick Find, which searches all of them.

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTreeWidget>

#include "stowbay/library/settings_data.h"
#include "stowbay/library/wild_match.h"
#include "stowbay/window/block_page.h"
#include "stowbay/window/insert_options.h"

namespace stowbay {
namespace {

// A node carries its set or library, since names may repeat.
QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& name, QObject* subject) {
    auto* item = new QTreeWidgetItem(parent, QStringList{name});
    item->setData(0, Qt::UserRole, QVariant::fromValue(subject));
    return item;
}

void SetBold(QTreeWidgetItem* item, bool bold) {
    QFont font = item->font(0);
    font.setBold(bold);
    item->setFont(0, font);
}

}  // namespace

void BlockPage::ResetTree() {
    StoreViewState();
    m_shownLibrary = nullptr;
    m_libraryItems.clear();
    QTreeWidgetItem* current = nullptr;
    {
        const QSignalBlocker quiet(m_tree);
        m_tree->clear();
        for (LibrarySet* set : Settings().AllSets()) {
            QTreeWidgetItem* item = AddNode(m_tree->invisibleRootItem(), set->GetName(), set);
            SetBold(item, true);
            for (const auto& library : set->Libraries()) InsertIntoTree(*library, item);
            item->setExpanded(true);
            if (set == Settings().CurrentSet) current = item;
        }
        current = m_libraryItems.value(Settings().CurrentLibrary, current);
        m_tree->setCurrentItem(current);
    }
    OnSelchangedBlocktree(current);
}

void BlockPage::InsertIntoTree(Library& library, QTreeWidgetItem* parent) {
    QTreeWidgetItem* item = AddNode(parent, library.GetName(), &library);
    m_libraryItems.insert(&library, item);
    for (const auto& sub : library.SubLibraries()) InsertIntoTree(*sub, item);
    item->setExpanded(library.GetExpanded());
}

void BlockPage::OnSelchangedBlocktree(QTreeWidgetItem* item) {
    StoreViewState();
    if (m_shownLibrary) SetBold(m_libraryItems.value(m_shownLibrary), false);
    QObject* subject = item ? item->data(0, Qt::UserRole).value<QObject*>() : nullptr;
    Library* library = qobject_cast<Library*>(subject);
    Settings().CurrentSet = qobject_cast<LibrarySet*>(subject);
    Settings().CurrentLibrary = library;
    m_shownLibrary = library;

    m_filter->setText(library ? library->GetFilter() : QString());
    OnFilterOrSort();
    SetView(library ? library->GetView() : m_viewMode);
    if (library) {
        SetBold(item, true);
        m_options->Load(*library);
        List()->scrollTo(List()->model()->index(library->GetTopItem(), 0),
                         QAbstractItemView::PositionAtTop);
        SelectRow(library->GetSelectedItem());
    }
    emit Settings().LibraryChangedSignal();
}

void BlockPage::StoreViewState() {
    if (!m_shownLibrary) return;
    m_options->Store(*m_shownLibrary);
    m_shownLibrary->SetSelectedItem(FirstSelectedRow());
    m_shownLibrary->SetTopItem(std::max(0, List()->indexAt({}).row()));
    m_shownLibrary->SetView(m_viewMode);
    m_shownLibrary->SetFilter(m_filter->text());
}

void BlockPage::OnClose() {
    if (!m_shownLibrary) return;
    StoreViewState();
    for (const LibrarySet* set : Settings().AllSets()) {
        for (Library* library : set->LibrariesBreadthFirst()) {
            if (const auto* item = m_libraryItems.value(library))
                library->SetExpanded(item->isExpanded());
        }
    }
}

void BlockPage::OnChangeQuickFind() {
    m_foundEntries.clear();
    m_foundCursor = -1;
    if (m_quickFind->text().isEmpty()) return;
    const QString pattern = ContainsPattern(m_quickFind->text());
    for (const LibrarySet* set : Settings().AllSets()) {
        for (Library* library : set->LibrariesDepthFirst()) {
            if (library != m_shownLibrary) library->FilterAndSort();
            for (int row = 0; row < library->GetShownBlockCount(); ++row) {
                if (library->GetShownBlock(row)->Matches(pattern))
                    m_foundEntries.emplace_back(library, row);
            }
        }
    }
    ShowFoundBlocks();
}

void BlockPage::ShowFoundBlocks() {
    if (m_foundEntries.empty()) return;
    const QScopedValueRollback navigating(m_navigating, true);
    m_foundCursor = (m_foundCursor + 1) % int(m_foundEntries.size());
    const auto [library, row] = m_foundEntries[m_foundCursor];
    m_tree->setCurrentItem(m_libraryItems.value(library));
    SelectRow(row);
}

}  // namespace stowbay

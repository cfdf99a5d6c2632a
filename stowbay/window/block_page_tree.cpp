// The Blocks page's tree of sets and libraries, and Quick Find, which searches all of them.

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTreeWidget>

#include "stowbay/library/log.h"
#include "stowbay/library/settings_data.h"
#include "stowbay/library/wild_match.h"
#include "stowbay/window/block_page.h"
#include "stowbay/window/icons.h"
#include "stowbay/window/insert_options.h"
#include "stowbay/window/set_header.h"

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
    WriteLog("BlockPage::ResetTree");
    StoreViewState();
    m_shownLibrary = nullptr;
    m_nodes.clear();
    QTreeWidgetItem* current = nullptr;
    {
        const QSignalBlocker quiet(m_tree);
        m_tree->clear();
        for (LibrarySet* set : Settings().AllSets()) {
            QTreeWidgetItem* item = AddNode(m_tree->invisibleRootItem(), set->GetName(), set);
            SetBold(item, true);
            item->setIcon(0, SetIcon(*set));
            m_nodes.insert(set, item);
            for (const auto& library : set->Libraries()) InsertIntoTree(*library, item);
            item->setExpanded(true);
            if (set == Settings().CurrentSet) current = item;
        }
        current = m_nodes.value(Settings().CurrentLibrary, current);
        m_tree->setCurrentItem(current);
    }
    OnSelchangedBlocktree(current);
}

void BlockPage::InsertIntoTree(Library& library, QTreeWidgetItem* parent) {
    QTreeWidgetItem* item = AddNode(parent, library.GetName(), &library);
    item->setIcon(0, LibraryIcon());
    m_nodes.insert(&library, item);
    for (const auto& sub : library.SubLibraries()) InsertIntoTree(*sub, item);
    item->setExpanded(library.GetExpanded());
}

void BlockPage::OnSelchangedBlocktree(QTreeWidgetItem* item) {
    StoreViewState();
    if (m_shownLibrary) SetBold(m_nodes.value(m_shownLibrary), false);
    QObject* subject = item ? item->data(0, Qt::UserRole).value<QObject*>() : nullptr;
    Library* library = qobject_cast<Library*>(subject);
    WriteLog("BlockPage::OnSelchangedBlocktree %s->%s",
             m_shownLibrary ? m_shownLibrary->GetName() : QString(),
             library ? library->GetName() : QString());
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

// Follows the other page's selection too.
void BlockPage::OnLibChange() {
    WriteLog("BlockPage::OnLibChange");
    const Library* library = Settings().CurrentLibrary;
    const LibrarySet* set = library ? library->GetLibrarySet() : Settings().CurrentSet;
    if (!set) return;
    m_header->Show(*set);
    if (QTreeWidgetItem* item = library ? m_nodes.value(library) : m_nodes.value(set))
        m_tree->setCurrentItem(item);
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
    WriteLog("Close");
    StoreViewState();
    for (const LibrarySet* set : Settings().AllSets()) {
        for (Library* library : set->LibrariesBreadthFirst()) {
            if (const auto* item = m_nodes.value(library)) library->SetExpanded(item->isExpanded());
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
    m_tree->setCurrentItem(m_nodes.value(library));
    SelectRow(row);
}

}  // namespace stowbay

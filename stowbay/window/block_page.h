// The page on which a block is chosen: the tree of libraries, the current library's blocks, and
// what can be done with the selected one.

#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

#include "stowbay/library/actions.h"
#include "stowbay/library/library_set.h"

class QAbstractItemView;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QTreeView;

namespace stowbay {

class BlockModel;
class InsertOptions;
class LibraryTree;
class SetHeader;
struct Association;

class BlockPage : public QWidget {
    Q_OBJECT

public:
    BlockPage();

signals:
    void Finished(stowbay::Action action, stowbay::Block* block);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* BuildLibraryColumn();
    QWidget* BuildBlockColumn();
    void BuildViews();
    void FitDescription();
    QPushButton* ActionButton(Action action, const QString& title);

    void ResetTree();
    void OnSelchangedBlocktree();
    void OnLibChange();
    void OnTabShown();
    void StoreViewState();
    void OnClose();

    QAbstractItemView* List() const;
    void SetView(BlockView view);
    void OnFilterOrSort();
    void OnBlocksChanged();
    void OnHeaderClick(int column);
    void SelectRow(int row);
    int FirstSelectedRow() const;
    void OnItemChangedBlocks();
    void Act(Action action, const QString& title);

    void OnRclickBlocks(QPoint place);
    void AddBlockActions(QMenu& menu);
    void AddSortChoices(QMenu& menu);
    void OnRclickBlocktree(QPoint place);

    std::vector<Block*> SelectedBlocks() const;
    void AddEditingActions(QMenu& menu, const std::vector<Block*>& blocks);
    void Associate(const Association& kind, const std::vector<Block*>& blocks,
                   const QString& value);
    void AddCommandEntry(Library& library);
    void EditCommandEntry(Block& block);
    void DeleteCommandEntry(Block& block);
    void OnEntriesChanged(Library& library);

    void OnChangeQuickFind();
    void ShowFoundBlocks();

    QLineEdit* m_quickFind = nullptr;
    QLineEdit* m_filter = nullptr;
    LibraryTree* m_tree = nullptr;
    SetHeader* m_header = nullptr;
    QTreeView* m_report = nullptr;
    QListView* m_icons = nullptr;
    BlockModel* m_model = nullptr;
    InsertOptions* m_options = nullptr;
    QPushButton* m_viewButton = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_xref = nullptr;
    QPushButton* m_insert = nullptr;

    BlockView m_viewMode = BlockView::Report;
    QPointer<Library> m_shownLibrary;
    QPointer<Block> m_selectedBlock;  // found again when validation rebuilds the list
    std::vector<std::pair<Library*, int>> m_foundEntries;
    int m_foundCursor = -1;
    bool m_away = false;        // another tab is shown, where the library's options may change
    bool m_fitting = false;     // a column is being resized, but not by the user
    bool m_navigating = false;  // Quick Find keeps the focus
};

}  // namespace stowbay

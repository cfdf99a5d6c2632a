// The tree of sets and libraries on the Blocks and the Libraries page. A node carries its set or
// library, since names may repeat, so the tree must be filled anew before one is destroyed.

#pragma once

#include <QHash>
#include <QTreeWidget>

namespace stowbay {

class Library;

class LibraryTree : public QTreeWidget {
    Q_OBJECT

public:
    enum class Sets { All, Editable };

    explicit LibraryTree(Sets sets);

    // Neither announces the selection. Without a node for what is current, nothing is selected.
    void Fill();
    void SelectCurrent();

    // A subject is a Library or a LibrarySet.
    QObject* Selected() const;
    QObject* SubjectAt(QPoint place) const;
    void Select(const QObject* subject);
    void Expand(const QObject* subject);

    // Into the libraries, for the next opening of the window.
    void StoreExpansion() const;

signals:
    // The selected node has become the current library or set.
    void SelectionChanged();

private:
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, QObject* subject, const QString& name,
                             const QIcon& icon);
    void InsertIntoTree(Library& library, QTreeWidgetItem* parent,
                        const QHash<const QObject*, bool>& wasExpanded);
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

    Sets m_sets;
    QHash<const QObject*, QTreeWidgetItem*> m_nodes;
};

}  // namespace stowbay

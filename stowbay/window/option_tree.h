// The property tree of the Libraries page: groups of labelled items, each with a control, above a
// pane that describes the selected one. An edited value is committed by Return or by moving on to
// another item. Until then it is a copy, which Clear and Reload drop.

#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace stowbay {

// `set` is called only with a value that the user has changed. It may refuse or adjust it.
template <typename T>
struct Binding {
    std::function<T()> get;
    std::function<void(T)> set;
};

class COptionTreeItemPath;

class OptionTree : public QWidget {
    Q_OBJECT

public:
    struct Caption {
        QString label;
        QString help;
    };

    OptionTree();

    void Clear();
    // Shows the bound values anew.
    void Reload();

    // The items that follow go into this group.
    void AddGroup(const Caption& caption);
    // The action may clear the tree.
    void AddAction(const Caption& caption, std::function<void()> action);
    void AddEdit(const Caption& caption, const Binding<QString>& text);
    void AddPath(const Caption& caption, COptionTreeItemPath* edit, const Binding<QString>& path);
    void AddCheckBox(const Caption& caption, const Binding<bool>& flag);
    void AddList(const Caption& caption, const QStringList& entries, const Binding<int>& index);
    void AddRadio(const Caption& caption, const QStringList& choices, const Binding<int>& index);
    // It becomes a child of the item before it, and commits as soon as it loses the focus.
    void AddSpinner(const Caption& caption, double most, const Binding<double>& number);

    // A balloon at the item that is being committed.
    void Refuse(const QString& title, const QString& text);

signals:
    void Committed();

private:
    struct Item {
        QTreeWidgetItem* row = nullptr;
        QWidget* control = nullptr;
        std::function<void()> activate;
        std::function<void()> load;
        std::function<bool()> commit;  // false: the value is the one that was loaded
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool OnKey(int key);
    void OnCurrentChanged(QTreeWidgetItem* row);
    void OnEdited(const QWidget* control);
    void Activate(const QTreeWidgetItem* row);
    void Commit();
    void Describe();

    Item& AddItem(const Caption& caption, QWidget* control, QTreeWidgetItem* parent);
    template <typename T>
    void Bind(Item& item, const Binding<T>& value, const Binding<T>& shown);
    const Item* ItemIn(const QTreeWidgetItem* row) const;
    const Item* ItemHolding(const QWidget* widget) const;

    QTreeWidget* m_rows;
    QLabel* m_title;
    QLabel* m_help;
    QLabel* m_reminder;
    QTreeWidgetItem* m_group = nullptr;
    std::vector<Item> m_items;
    const QTreeWidgetItem* m_edited = nullptr;  // holds a value that is not committed yet
    QWidget* m_committing = nullptr;
    bool m_loading = false;
};

}  // namespace stowbay

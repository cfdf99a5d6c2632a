// The page on which sets and libraries are managed: their tree, and beside it the properties and
// actions of the selected node.

#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

namespace stowbay {

class Library;
class LibrarySet;
class LibraryTree;
class OptionTree;

class LibraryPage : public QWidget {
public:
    LibraryPage();

    // False when the user cancels.
    bool AddLibrarySet();

private:
    void FillTree();
    void SelectCurrent();
    void ShowProperties();

    void AddSetActions(LibrarySet& set);
    void AddSetOptions(LibrarySet& set);
    void AddLibraryActions(Library& library);
    void AddLibraryOptions(Library& library);
    void AddAllowableOptions(Library& library);
    void AddDefaultValues(Library& library);
    void ChangeFileName(LibrarySet& set, const QString& name);
    void ChangePath(Library& library, const QString& path);

    void OnDeleteSet(LibrarySet& set);
    void AddLibrary(LibrarySet& set, Library* parent);
    void DeleteLibrary(Library& library);
    void OnReloadLibrary(Library& library);
    void OnSort(LibrarySet& set, Library* parent);
    void OnToWeb(LibrarySet& set);

    LibraryTree* m_tree;
    OptionTree* m_options;
    QLabel* m_readOnlyNotice;
    QPointer<QObject> m_shown;  // the set or library whose properties these are
};

}  // namespace stowbay

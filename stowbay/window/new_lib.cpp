/*
 * Builds the two dialogs on fields bound to their public members, so that the answers are in place
 * as the user types. Each accept checks those members and either closes the dialog or points at
 * the first field that is wrong and leaves it open.
 */
#include "stowbay/window/new_lib.h"

#include <QComboBox>
#include <QFormLayout>

#include "stowbay/library/library_set.h"
#include "stowbay/library/set_files.h"
#include "stowbay/window/balloon.h"
#include "stowbay/window/folder_controls.h"

namespace stowbay {
namespace {

constexpr int kLeastFieldWidth = 400;
constexpr int kIndent = 22;

// The edit is bound to the caller's string, which must live as long as the edit does.
QLineEdit* FolderEdit(QString& folder) {
    QLineEdit* edit = BoundEdit(folder);
    edit->setMinimumWidth(kLeastFieldWidth);
    AddFolderButton(*edit);
    return edit;
}

// Returns nothing, so that an accept can return it directly and never reach QDialog::accept.
void Refuse(QLineEdit& edit, const QString& title, const QString& text) {
    edit.setFocus();
    ShowBalloon(edit, title, text);
}

}  // namespace

// Path is declared before m_path and so is initialised first; the edit is bound to a string that
// already holds the folder.
NewLib::NewLib(QWidget* parent, bool withParent, const QString& path)
    : ModuleDialog("New Library", parent), Path(path), m_path(FolderEdit(Path)) {
    QCheckBox* inherit = BoundCheckBox("Inherit settings from parent.", Inherit);
    // Without a parent the box cannot be ticked, and Inherit keeps its false.
    inherit->setEnabled(withParent);

    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow("Name:", BoundEdit(Name));
    form->addRow("Path:", m_path);
    form->addRow(QString(), inherit);
    form->addRow(QString(), BoundCheckBox("Recurse subdirectories.", Recurse));
    form->addRow(MakeButtons());
}

QString EmptyLibraryPathText() {
    return "The library path can not be empty.";
}

void NewLib::accept() {
    if (Path.trimmed().isEmpty()) return Refuse(*m_path, "Library Path", EmptyLibraryPathText());
    QDialog::accept();
}

NewLibSet::NewLibSet(QWidget* parent, const QString& folder)
    : ModuleDialog("New Library Set", parent),
      m_folder(folder),
      m_name(BoundEdit(Name)),
      m_fileName(BoundEdit(FileName)),
      m_directory(FolderEdit(Directory)) {
    // The list is not bound to Type, which stays 0, the one entry offered.
    auto* type = new QComboBox;
    type->addItem(SetTypeNames[Type]);
    QCheckBox* pick =
        BoundCheckBox("Pick an initial directory to add directly to the set.", PickDirectory);
    QWidget* directoryControls = BuildDirectoryControls();
    // PickDirectory starts as false and toggled reports only changes, so the controls have to be
    // disabled here.
    directoryControls->setEnabled(false);
    connect(pick, &QCheckBox::toggled, directoryControls, &QWidget::setEnabled);

    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow("Name:", m_name);
    form->addRow("File:", m_fileName);
    form->addRow("Type:", type);
    form->addItem(new QSpacerItem(0, form->verticalSpacing()));
    form->addRow(pick);
    form->addRow(directoryControls);
    form->addRow(MakeButtons());
}

// The three controls share one parent widget, so enabling or disabling that widget covers them
// all.
QWidget* NewLibSet::BuildDirectoryControls() {
    m_directory->setAccessibleName("Directory");
    auto* controls = new QWidget;
    auto* column = new QVBoxLayout(controls);
    column->setContentsMargins(kIndent, 0, 0, 0);
    column->addWidget(m_directory);
    column->addWidget(BoundCheckBox("Recurse the directories just added.", Recurse));
    column->addWidget(BoundCheckBox("Use relative paths", UseRelativePaths));
    return controls;
}

void NewLibSet::accept() {
    // The folder is kept for this check alone, which judges the file name together with the place
    // it is meant for.
    if (const auto usable = CheckSetFileName(m_folder, FileName); !usable)
        return Refuse(*m_fileName, "Set File Name", usable.error);
    if (Name.isEmpty())
        return Refuse(*m_name, "Set Name", "The library set name can not be empty.");
    // The directory matters only while the box is ticked. Text entered before it was unticked
    // stays in Directory, so a caller has to look at PickDirectory first.
    if (PickDirectory && Directory.trimmed().isEmpty())
        return Refuse(*m_directory, "Initial Directory", "The initial directory can not be empty.");
    QDialog::accept();
}

}  // namespace stowbay

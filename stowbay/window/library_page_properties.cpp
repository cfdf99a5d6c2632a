// The property pages of a set and of a library: each item, and the value or action behind it.

#include <cmath>

#include "stowbay/library/file_name.h"
#include "stowbay/library/set_files.h"
#include "stowbay/library/settings_data.h"
#include "stowbay/window/library_page.h"
#include "stowbay/window/new_lib.h"
#include "stowbay/window/option_tree.h"
#include "stowbay/window/path_item.h"

namespace stowbay {
namespace {

// Both the spinner's upper limit and the angle at which WithinOneTurn wraps, so the two have to
// stay equal.
constexpr double kFullTurn = 360;
constexpr auto kFolder = COptionTreeItemPath::Mode::Folder;
constexpr auto kFile = COptionTreeItemPath::Mode::File;
// Shared by the set's page and the library's page, so that the same action reads the same on both.
const OptionTree::Caption kAddLibrarySet{"Add Library Set", "Add a Library Set."};

// Property calls MarkForSaving on whatever owner it is given, so each type of owner needs an
// overload here, above the template.
void MarkForSaving(LibrarySet& set) {
    set.SetModified(true);
}

// A library's change is recorded on its set, which is the one that carries the modified flag. The
// set is dereferenced without a check, so the library must belong to one.
void MarkForSaving(Library& library) {
    MarkForSaving(*library.GetLibrarySet());
}

// A property by its getter and setter. An enumeration is shown as an index.
template <typename Owner, typename Value, typename Argument>
auto Property(Owner& owner, Value (Owner::*get)() const, void (Owner::*set)(Argument)) {
    using Stored = std::decay_t<Value>;
    using Shown = std::conditional_t<std::is_enum_v<Stored>, int, Stored>;
    // The binding holds a reference to the owner and reads it afresh at each call, so it must not
    // be used after the owner is destroyed. Decay strips a reference or const from the getter's
    // type, so that Shown is a plain value; an enumeration goes out as int and is cast back on the
    // way in.
    return Binding<Shown>{[&owner, get] { return Shown((owner.*get)()); },
                          [&owner, set](const Shown& value) {
                              (owner.*set)(Stored(value));
                              // Marked after each write, even one that stores an equal value.
                              // Where that matters, the binding is wrapped in IgnoringCase.
                              MarkForSaving(owner);
                          }};
}

bool SameButForCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Drops a write that differs from the current text in case alone. With "Logo.png" stored, entering
// "logo.png" neither calls the setter nor marks the set for saving, and the stored spelling stays.
Binding<QString> IgnoringCase(const Binding<QString>& text) {
    return {text.get, [text](const QString& value) {
                // The current text is fetched at the time of the write, not when the binding is
                // made, so the comparison holds after earlier edits too.
                if (!SameButForCase(value, text.get())) text.set(value);
            }};
}

// The Blocks page accepts any angle, the spinner only those of one turn.
Binding<double> WithinOneTurn(const Binding<double>& angle) {
    // Only the reading is wrapped; the setter is passed on as it is. An angle of 450 reads as 450
    // - 360 * 1 = 90.
    return {[angle] {
                const double degrees = angle.get();
                // A full turn is within the spinner's range, but the formula below would turn it
                // into 0.
                if (degrees == kFullTurn) return degrees;
                // Rounding down, not towards zero, is what brings negative angles into range: -90
                // / 360 is -0.25, its floor is -1, and -90 + 360 gives 270.
                return degrees - kFullTurn * std::floor(degrees / kFullTurn);
            },
            angle.set};
}

}  // namespace

// The actions run long after this method has returned. Capturing by reference is still valid,
// because `set` is itself a reference and the lambdas refer to the set behind it, but the set must
// outlive the entries in the tree.
void LibraryPage::AddSetActions(LibrarySet& set) {
    OptionTree& tree = *m_options;
    tree.AddGroup({"Library Set Actions", "Perform global or item specific actions."});
    tree.AddAction(kAddLibrarySet, [this] { AddLibrarySet(); });
    tree.AddAction({"Delete Set", "Delete the current library set."}, [&] { OnDeleteSet(set); });
    // A null library means that the action concerns the set itself; AddLibraryActions passes the
    // selected library instead. Sorting follows the same convention.
    tree.AddAction({"Add Library", "Add a library to this set."},
                   [&] { AddLibrary(set, nullptr); });
    tree.AddAction({"Sort", "Sort"}, [&] { OnSort(set, nullptr); });
    tree.AddAction({"To Web", "Save to web format."}, [&] { OnToWeb(set); });
}

// Plain values go through Property. The file name and the two options on relative paths have
// effects beyond one field, so they have bindings of their own.
void LibraryPage::AddSetOptions(LibrarySet& set) {
    using Set = LibrarySet;
    OptionTree& tree = *m_options;
    tree.AddGroup({"General Options", "General Options"});
    // Not wrapped in IgnoringCase, so a name can be changed in case alone.
    tree.AddEdit(
        {"Name", "The name of the library set. This is what is shown in the trees to the left."},
        Property(set, &Set::GetName, &Set::SetName));
    // Shows only the last part of the set's path. A new name is handed to ChangeFileName, which
    // may refuse it.
    tree.AddEdit({"File Name", "The filename of the xml file for the library set."},
                 IgnoringCase({[&] { return CFileName(set.GetPath()).GetFileName(); },
                               [&](const QString& name) { ChangeFileName(set, name); }}));
    // Property hands over a bare number, so SetTypeNames has to be in the order of the type's
    // values.
    tree.AddList({"Type", "This is the type of library set."},
                 QStringList(SetTypeNames.begin(), SetTypeNames.end()),
                 Property(set, &Set::GetType, &Set::SetType));
    tree.AddPath({"Logo", "Specify a logo to be displayed"},
                 new COptionTreeItemPath(kFile, [&] { return set.GetPath(); }),
                 IgnoringCase(Property(set, &Set::GetLogo, &Set::SetLogo)));
    tree.AddEdit({"Homepage", "Specify a homepage."},
                 IgnoringCase(Property(set, &Set::GetHomePage, &Set::SetHomePage)));
    // The base folder comes from a function and not as a fixed string, so it can be asked for
    // again after the set has changed.
    tree.AddPath({"Relative From", "The root path from which the libraries are rooted."},
                 new COptionTreeItemPath(kFolder, [&] { return set.RelativeBase(); }),
                 IgnoringCase({[&] { return set.GetRelativePathsFrom(); },
                               [&](const QString& folder) {
                                   // Folder and flag are always handed to Rebase as a pair. Each
                                   // of the two options changes its own half and passes the
                                   // current value of the other.
                                   set.Rebase(folder, set.GetLibrariesUseRelativePaths());
                               }}));
    tree.AddCheckBox({"Relative Paths", "The libraries use relative paths"},
                     {[&] { return set.GetLibrariesUseRelativePaths(); },
                      [&](bool on) { set.Rebase(set.GetRelativePathsFrom(), on); }});
}

// The result carries either success or the reason for the failure, and that reason is what the
// user is shown.
void LibraryPage::ChangeFileName(LibrarySet& set, const QString& name) {
    if (const auto renamed = RenameSetFiles(set, name); !renamed)
        m_options->Refuse("Set File Name", renamed.error);
}

// The library must belong to a set, which is dereferenced here and captured by the actions along
// with the library. Both must outlive the entries in the tree.
void LibraryPage::AddLibraryActions(Library& library) {
    LibrarySet& set = *library.GetLibrarySet();
    OptionTree& tree = *m_options;
    tree.AddGroup({"Library Set Actions", "Perform Library Set global actions."});
    tree.AddAction(kAddLibrarySet, [this] { AddLibrarySet(); });
    tree.AddGroup({"Library Actions", "Perform Library specific actions."});
    // Passing the library, where the set's page passes null, makes it the place for the new one.
    tree.AddAction({"Add Library", "Add a library to the currently selected library/set."},
                   [&] { AddLibrary(set, &library); });
    tree.AddAction({"Delete Library", "Delete the current library."},
                   [&] { DeleteLibrary(library); });
    tree.AddAction({"Sort", "Sort the children in the tree from this library."},
                   [&] { OnSort(set, &library); });
    tree.AddAction({"Reload Library", "Reloads the thumbnails for this library."},
                   [&] { OnReloadLibrary(library); });
}

void LibraryPage::AddLibraryOptions(Library& library) {
    OptionTree& tree = *m_options;
    tree.AddGroup({"General Options", "General options"});
    tree.AddEdit(
        {"Name", "The name of the library. This is what is shown in the trees to the left."},
        Property(library, &Library::GetName, &Library::SetName));
    // The field shows the path as the library holds it, which may be relative, while the item
    // itself is given the full path.
    tree.AddPath({"Path", "The path where the blocks are located."},
                 new COptionTreeItemPath(kFolder, [&] { return library.GetFullPath(); }),
                 {[&] { return library.GetPath(); },
                  [&](const QString& path) { ChangePath(library, path); }});
    tree.AddCheckBox({"Metric", "Is this library metric or english?"},
                     Property(library, &Library::GetIsMetric, &Library::SetIsMetric));
}

// Does by hand what Property does for simple fields, since a new path has to be checked first and
// the library validated again afterwards.
void LibraryPage::ChangePath(Library& library, const QString& path) {
    // A path of blanks counts as empty. The refusal comes before anything is changed, so the
    // library keeps its old path.
    if (path.trimmed().isEmpty()) return m_options->Refuse("Library Path", EmptyLibraryPathText());
    // The library keeps its choice of relative or absolute. Locate must come before Revalidate,
    // which would otherwise be asked for while the old path is still in place.
    library.Locate(path, library.GetPathIsRelative());
    library.Revalidate();
    MarkForSaving(library);
}

// These are the permissions. AddDefaultValues has options with nearly the same captions, such as
// "Explode", but they are separate fields: GetAllowExplode here, GetExplode there.
void LibraryPage::AddAllowableOptions(Library& library) {
    OptionTree& tree = *m_options;
    tree.AddGroup(
        {"Allowable Options",
         "These options control what actions the user is allowed to perform on the library"});
    tree.AddCheckBox({"Explode", "Allow the user to be able to change the explode option."},
                     Property(library, &Library::GetAllowExplode, &Library::SetAllowExplode));
    tree.AddCheckBox({"Rotate", "Allow the user to rotate the block."},
                     Property(library, &Library::GetAllowRotate, &Library::SetAllowRotate));
    tree.AddCheckBox({"Scale", "Allow the user to scale the block."},
                     Property(library, &Library::GetAllowScale, &Library::SetAllowScale));
    tree.AddCheckBox({"Multiple Insert", "Allow the user to insert the block multiple times."},
                     Property(library, &Library::GetAllowMultiple, &Library::SetAllowMultiple));
    tree.AddCheckBox({"Open", "Allow the user to open the block."},
                     Property(library, &Library::GetAllowOpen, &Library::SetAllowOpen));
    tree.AddCheckBox({"X-Ref", "Allow the user to x-ref the block."},
                     Property(library, &Library::GetAllowXref, &Library::SetAllowXref));
}

void LibraryPage::AddDefaultValues(Library& library) {
    OptionTree& tree = *m_options;
    tree.AddGroup({"Default Values", "These are the default values."});
    tree.AddCheckBox({"Explode", "Explode the block after inserting."},
                     Property(library, &Library::GetExplode, &Library::SetExplode));
    // The labels must stay in the order of the values that GetScale returns, since only a number
    // passes between the two. The same holds for the rotation below.
    tree.AddRadio({"Scale", "Scale the block is inserted at."},
                  {"English", "Metric", "1-to-1", "Drawing", "Prompt"},
                  Property(library, &Library::GetScale, &Library::SetScale));
    tree.AddRadio(
        {"Rotation", "Selects whether to prompt the user or use a predetermined rotation."},
        {"User", "Prompt"}, Property(library, &Library::GetRotation, &Library::SetRotation));
    // A library may hold an angle outside one turn, which the wrapper brings into the spinner's
    // range for display: -90 appears as 270, and 360 stays 360.
    tree.AddSpinner(
        {"Rotation Value",
         "This is the scale the block will be inserted on if using a predetermined scale."},
        kFullTurn,
        WithinOneTurn(Property(library, &Library::GetRotationValue, &Library::SetRotationValue)));
    tree.AddCheckBox({"Multiple Insert", "Insert the block multiple times."},
                     Property(library, &Library::GetMultipleInsert, &Library::SetMultipleInsert));
    tree.AddCheckBox({"Repeat", "Allows the block to be inserted multiple times."},
                     Property(library, &Library::GetRepeat, &Library::SetRepeat));
}

}  // namespace stowbay

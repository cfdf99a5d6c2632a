/*
 * Finds and loads the library sets, and reads and writes the user's own settings as one XML
 * document: a general element, then one element for each library. LoadData loads the sets first,
 * because ReadSettings matches the stored elements by key to the libraries that are waiting in
 * LibraryQueue. SaveData goes the other way, through the sets and then the settings file, and
 * collects the errors. All functions share the one Settings() object, and its SettingsPath is
 * valid only after LocateFiles has run.
 */
#include "stowbay/library/settings_file.h"

#include <QDir>
#include <QMultiHash>

#include "stowbay/library/file_name.h"
#include "stowbay/library/log.h"
#include "stowbay/library/set_files.h"
#include "stowbay/library/settings_data.h"
#include "stowbay/library/xml.h"
#include "support/paths.h"

namespace stowbay {
namespace {

// A non-empty SettingsPath marks the work as done, so repeated calls do not add the folder again.
// A path set beforehand also keeps the module's folder out of SetFolders.
void LocateFiles() {
    SettingsData& settings = Settings();
    if (!settings.SettingsPath.isEmpty()) return;
    settings.SettingsPath = support::UserSettingsFolder() + "Pelmora/stowbay.xml";
    // Put in front, so that the sets beside the module are found before those of the other
    // folders.
    settings.SetFolders.prepend(settings.BaseDirectory + '/');
}

// The window's settings, all stored as numbers, in the order of the file.
template <typename Visit>
void VisitWindowSettings(Visit visit) {
    SettingsData& settings = Settings();
    // Reading and writing both go through this list, so a field added here is stored and restored
    // alike.
    visit("IsMaximized", settings.IsMaximized);
    visit("Left", settings.Left);
    visit("Right", settings.Right);
    visit("Top", settings.Top);
    visit("Bottom", settings.Bottom);
    visit("ShowImageLists", settings.ShowImageLists);
}

// What was current at the last save, kept as text until ReadSettings can look it up among the
// loaded libraries and sets.
struct CurrentChoice {
    QString libraryKey;
    QString setName;
};

CurrentChoice ReadGeneralSettings(const XmlElement* element) {
    XmlCursor children(element);
    VisitWindowSettings([&](const char* name, auto& field) {
        // The fields are bool or int, so the value passes through an int, and any number but 0
        // turns a bool on. A missing element leaves the field as it is.
        if (int number = 0; children.Read(name, number)) field = number;
    });
    if (const XmlElement* widths = children.Find("BlockColumnWidths")) {
        // The attributes are named by column number from 1, so the 40 of the default widths
        // belongs to attribute "3".
        for (int column = 1; int& width : Settings().BlockColumnWidths)
            FromXmlText(widths->Attribute(QString::number(column++)), width);
    }
    CurrentChoice choice;
    children.Read("CurrentLibrary", choice.libraryKey);
    children.Read("CurrentSet", choice.setName);
    return choice;
}

void WriteGeneralSettings(XmlElement& element) {
    const SettingsData& settings = Settings();
    VisitWindowSettings([&](const char* name, const auto& field) { element.Add(name, field); });
    XmlElement& widths = element.Add("BlockColumnWidths");
    for (int column = 1; const int width : settings.BlockColumnWidths)
        widths.attributes.emplace_back(QString::number(column++), QString::number(width));
    // With nothing current the element is left out, and the next load then has no such choice to
    // follow.
    if (settings.CurrentLibrary) element.Add("CurrentLibrary", settings.CurrentLibrary->GetKey());
    if (settings.CurrentSet) element.Add("CurrentSet", settings.CurrentSet->GetName());
}

// T is deduced from the setter. Decaying it gives a plain local value to read into, even where the
// setter takes a const reference, and the setter is not called when the element is missing.
template <typename T>
void ReadInto(XmlCursor& children, const char* name, Library& library, void (Library::*set)(T)) {
    if (std::decay_t<T> value{}; children.Read(name, value)) (library.*set)(value);
}

// What the element lacks stays as the set's file gave it.
void ApplyLibrarySettings(XmlCursor children, Library& library) {
    ReadInto(children, "Expanded", library, &Library::SetExpanded);
    ReadInto(children, "View", library, &Library::SetView);
    ReadInto(children, "TopItem", library, &Library::SetTopItem);
    ReadInto(children, "SelectedItem", library, &Library::SetSelectedItem);
    ReadInto(children, "Explode", library, &Library::SetExplode);
    ReadInto(children, "Repeat", library, &Library::SetRepeat);
    ReadInto(children, "MultipleInsert", library, &Library::SetMultipleInsert);
    ReadInto(children, "Scale", library, &Library::SetScale);
    // The text is either the word "prompt", in any letter case, or a number: "90" selects
    // RotationMode::User with the value 90, while "Prompt" leaves the stored value untouched.
    if (QString rotation; children.Read("Rotation", rotation)) {
        const bool prompt = rotation.compare("prompt", Qt::CaseInsensitive) == 0;
        library.SetRotation(prompt ? RotationMode::Prompt : RotationMode::User);
        if (!prompt) library.SetRotationValue(support::LeadingReal(rotation));
    }
    ReadInto(children, "Filter", library, &Library::SetFilter);
    const XmlElement* sort = children.Find("Sort");
    library.SetSort(SortColumn(sort ? support::LeadingInt(sort->text) : 0));
    if (sort) library.SetReverse(XmlToBool(sort->Attribute("Reverse")));
}

// Writes the elements in the order in which ApplyLibrarySettings asks for them. The key ties the
// element to its library; the name is skipped on reading.
void SaveLibrarySettings(XmlElement& root, const Library& library) {
    XmlElement& element = root.Add("LibrarySettings");
    element.Add("Name", library.GetName());
    element.Add("Key", library.GetKey());
    element.Add("Expanded", library.GetExpanded());
    element.Add("View", library.GetView());
    element.Add("TopItem", library.GetTopItem());
    element.Add("SelectedItem", library.GetSelectedItem());
    element.Add("Explode", library.GetExplode());
    element.Add("Repeat", library.GetRepeat());
    element.Add("MultipleInsert", library.GetMultipleInsert());
    element.Add("Scale", library.GetScale());
    const bool prompt = library.GetRotation() == RotationMode::Prompt;
    element.Add("Rotation", prompt ? QString("Prompt") : ToXmlText(library.GetRotationValue()));
    element.Add("Filter", library.GetFilter());
    element.Add("Sort", library.GetSort())
        .attributes.emplace_back("Reverse", ToXmlText(library.GetReverse()));
}

// AllSets lists the added sets first, so of two sets with the same name an added one wins over a
// found one.
LibrarySet* FindSet(const QString& name) {
    for (LibrarySet* set : Settings().AllSets())
        if (set->GetName().compare(name, Qt::CaseInsensitive) == 0) return set;
    return nullptr;
}

void ReadSettings(const XmlElement& root) {
    SettingsData& settings = Settings();
    QMultiHash<QString, Library*> byKey;  // of equal keys, value() gives the one added last
    for (Library* library : settings.LibraryQueue) byKey.insert(library->GetKey(), library);

    XmlCursor elements(&root);
    const CurrentChoice choice = ReadGeneralSettings(elements.Find("Settings"));
    while (const XmlElement* element = elements.Find("LibrarySettings")) {
        XmlCursor children(element);
        children.Find("Name");
        // Libraries with equal keys all get these settings. The cursor is passed by value, so each
        // of them starts reading at the same place behind the key.
        if (QString key; children.Read("Key", key))
            for (Library* library : byKey.values(key)) ApplyLibrarySettings(children, *library);
        settings.CurrentLibrary = byKey.value(choice.libraryKey);
    }
    // A current library takes precedence; the stored set counts only when there is none.
    if (!settings.CurrentLibrary && !choice.setName.isEmpty())
        settings.CurrentSet = FindSet(choice.setName);
}

// GetModified is not asked before saving. It decides only whether a folder that cannot be written
// is worth an error.
support::Outcome SaveSet(LibrarySet& set) {
    const auto writable = CheckSetFolder(CFileName(set.GetPath()).GetPath());
    if (writable) return set.Save();
    // What only validation has changed is found again next time, and is not worth a message.
    if (!set.GetModified()) return {};
    return {QString("The changes to the library set \"%1\" were not saved. %2")
                .arg(set.GetName(), writable.error)};
}

// Creates missing parent folders too. The result is not looked at here; when saving, a folder that
// is still missing shows up as the error of ReplaceFile.
void MakeSettingsFolder() {
    QDir().mkpath(support::ResolvePath(CFileName(Settings().SettingsPath).GetPath()));
}

}  // namespace

QStringList FindSetFiles() {
    LocateFiles();
    QStringList paths;
    for (const QString& folder : Settings().SetFolders) {
        const QDir directory(support::ResolvePath(folder));
        for (const QString& file : directory.entryList({"*.xml"}, QDir::Files))
            paths << directory.filePath(CFileName(file).GetTitle());
    }
    // The first occurrence stays, so a folder listed twice neither loads its sets twice nor
    // changes their order.
    paths.removeDuplicates();
    return paths;
}

// Found sets are appended to those already there, so ClearData has to come before a second load.
void LoadData() {
    WriteLog("LoadData");
    SettingsData& settings = Settings();
    for (const QString& path : FindSetFiles()) {
        auto set = std::make_unique<LibrarySet>();
        set->SetPath(path);
        set->SetEditable(true);
        // A set that fails to load is destroyed at the end of this pass, and its libraries leave
        // the queue with it.
        if (set->Load()) settings.FoundSets.push_back(std::move(set));
    }

    settings.CurrentLibrary = nullptr;
    settings.CurrentSet = nullptr;
    MakeSettingsFolder();
    // An unreadable file counts as empty text. Without a root element the settings keep the values
    // they have.
    if (const auto root = ParseXml(support::ReadFile(settings.SettingsPath).value_or("")))
        ReadSettings(*root);
    // Nothing stored could be matched, so the first library in the queue becomes current.
    if (!settings.CurrentLibrary && !settings.CurrentSet && !settings.LibraryQueue.empty())
        settings.CurrentLibrary = settings.LibraryQueue.front();
}

support::Outcome SaveData() {
    WriteLog("SaveData");
    LocateFiles();
    XmlElement root{"Stowbay"};
    WriteGeneralSettings(root.Add("Settings"));
    QStringList errors;
    for (LibrarySet* set : Settings().AllSets()) {
        errors << SaveSet(*set).error;
        // Written even when the set itself could not be saved, since these settings go to the
        // user's file and not to the set's.
        for (const Library* library : set->LibrariesDepthFirst())
            SaveLibrarySettings(root, *library);
    }
    MakeSettingsFolder();
    errors << support::ReplaceFile(support::ProgramFile(Settings().SettingsPath),
                                   XmlText(root).toUtf8())
                  .error;
    // Each step that succeeded left an empty text, which must go before joining or the message
    // would contain blank lines.
    errors.removeAll(QString());
    return {errors.join('\n')};
}

void ClearData() {
    WriteLog("ClearData");
    SettingsData& settings = Settings();
    // The queues are emptied before the sets go, so the libraries and blocks that take themselves
    // out on destruction have nothing left to search. The paths and window settings stay.
    settings.LibraryQueue.clear();
    settings.BlockQueue.clear();
    settings.CurrentLibrary = nullptr;
    settings.CurrentSet = nullptr;
    settings.AddedSets.clear();
    settings.FoundSets.clear();
}

}  // namespace stowbay

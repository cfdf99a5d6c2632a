// The state that the commands, the model and the window share, and the signals by which a change
// reaches every page. All of it belongs to the command thread.

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "stowbay/library/library_set.h"
#include "stowbay/library/temp_copy.h"

namespace stowbay {

class SettingsData : public QObject {
    Q_OBJECT

public:
    SettingsData();
    ~SettingsData() override;

    // A library or set that is destroyed takes itself and its blocks out of these four.
    Library* CurrentLibrary = nullptr;
    LibrarySet* CurrentSet = nullptr;
    std::deque<Library*> LibraryQueue;  // waiting for their folder to be scanned
    std::deque<Block*> BlockQueue;      // waiting to be checked

    // Sets exist from LoadData to ClearData.
    std::vector<std::unique_ptr<LibrarySet>> AddedSets;  // made while the window is open
    std::vector<std::unique_ptr<LibrarySet>> FoundSets;  // found in SetFolders
    std::vector<LibrarySet*> AllSets() const;            // the added ones first

    // Kept in the settings file.
    bool IsMaximized = false;
    int Left = 0;
    int Top = 0;
    int Right = 0;  // 0: the window has no saved place
    int Bottom = 0;
    bool ShowImageLists = true;
    std::array<int, 5> BlockColumnWidths{150, 200, 40, 75, 140};

    QString BaseDirectory;  // the module's folder, without a final separator
    QString Version;
    // Both are filled on first use, unless SettingsPath has been set before.
    QString SettingsPath;
    QStringList SetFolders;

    // The log file, fixed by the first entry after each load of the module. Without a Log folder
    // at that moment nothing is logged until the module is loaded again.
    QString LogPath;
    bool LogEnabled = true;
    QStringList DefinedLispNames;  // in all documents; their count gives the next function code

    QString PendingOpen;              // the drawing that OVSBOPEN is to open
    std::vector<TempCopy> TempFiles;  // copies of web blocks that were handed to other modules
    QString WebExportFolder;          // as of the last export
    QString WebExportUrl;

signals:
    void SetsChangedSignal();
    void LibraryChangedSignal();
    void SaveSettingsSignal();
    // Validation has rebuilt the current library's shown list. Blocks that it dropped are destroyed
    // right after this signal.
    void BlocksChangedSignal();
    void TabShownSignal(int tab);
    void LibraryProgressSignal(stowbay::Library* library);
    // Validation has read this block of the current library anew.
    void BlockReadSignal(stowbay::Block* block);
};

SettingsData& Settings();

// Back to the state of a module that has just been loaded.
void ResetSettings();

}  // namespace stowbay

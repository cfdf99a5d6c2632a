// Stowbay's two commands, which its table of commands registers.

#include <QScopeGuard>

#include "host/editor/display.h"
#include "host/editor/document.h"
#include "stowbay/library/actions.h"
#include "stowbay/library/settings_data.h"
#include "stowbay/library/settings_file.h"
#include "stowbay/window/main_dlg.h"
#include "support/message_box.h"
#include "support/paths.h"

namespace stowbay {
namespace {

void SaveAndClear() {
    if (const auto saved = SaveData(); !saved) support::ShowError(saved.error, "Stowbay");
    ClearData();
}

}  // namespace

// OVSTOWBAY: shows the library window and acts on the block that the user chooses.
void BrowseLibraries() {
    LoadData();
    const QScopeGuard finish(SaveAndClear);
    MainDlg window(adsw_acadMainWnd());
    if (const Action action = window.Run(); action != Action::None)
        ActOnBlock(action, *window.ChosenBlock);
}

// OVSBOPEN: activates or opens the drawing that the window's Open asked for. It is a command of
// its own because only a session command may change documents.
void OpenPendingDrawing() {
    QString& pending = Settings().PendingOpen;
    if (pending.isEmpty()) return;
    const QString path = support::ResolvePath(pending);
    for (AcApDocument* document : acDocManager()->documents()) {
        if (document->fileName().compare(path, Qt::CaseInsensitive) == 0)
            return acDocManager()->activateDocument(document);
    }
    pending.clear();
    if (const auto opened = acDocManager()->appContextOpenDocument(path); !opened)
        acutPrintf('\n' + opened.error);
}

}  // namespace stowbay

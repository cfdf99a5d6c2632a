/*
 * Shows the help page in a single window that does not block the drawing. ShowHelp reads the file
 * and builds the window only when there is none, and otherwise brings the present one to the
 * front; CloseHelp deletes it.
 */
#include "kelvaro/tools/dialogs/help_window.h"

#include <QBoxLayout>
#include <QPointer>

#include "common/dialogs/dialog_kit.h"
#include "host/editor/status.h"
#include "kelvaro/catalogue/product_database.h"
#include "kelvaro/tools/dialogs/html_pane.h"
#include "support/files.h"
#include "support/message_box.h"

namespace kelvaro {
namespace {

constexpr QSize kFirstSize{680, 720};

class HelpWindow : public ModuleDialog {
public:
    explicit HelpWindow(const QString& html) : ModuleDialog("Kelvaro Help") {
        auto* pane = new CHTMLayout;
        pane->LoadHtml(html);
        // The pane opens no links itself. Only the part after the # is used, so a link can do no
        // more than scroll within this page.
        connect(pane, &QTextBrowser::anchorClicked,
                [pane](const QUrl& address) { pane->scrollToAnchor(address.fragment()); });
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(pane);
        layout->addWidget(MakeButtons(QDialogButtonBox::Close));
        resize(kFirstSize);
    }
};

// Becomes null by itself when the window is deleted, whoever deletes it, so ShowHelp can test it.
QPointer<HelpWindow> helpWindow;

}  // namespace

int ShowHelp() {
    if (!helpWindow) {
        QString error;
        const auto page = support::ReadFile(TheModulePaths().HelpFilePath, &error);
        if (!page) {
            support::ShowError(error, "Kelvaro Help");
            return RTNORM;
        }
        helpWindow = new HelpWindow(QString::fromUtf8(*page));
    }
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
    return RTNORM;
}

void CloseHelp() {
    // Deleting null does nothing, so this also holds when help was not opened.
    delete helpWindow;
}

}  // namespace kelvaro

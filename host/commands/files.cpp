// NEW, OPEN, SAVE, SAVEAS, CLOSE and QUIT: the commands that work on whole documents.

#include <QFileInfo>

#include "host/commands/asking.h"
#include "host/commands/handlers.h"
#include "host/editor/frontend.h"
#include "host/editor/host.h"
#include "support/message_box.h"

namespace host {
namespace {

// Leaves the command unless the current document's changes are saved or given up.
void SettleChanges() {
    if (!curDoc()->isModified()) return;
    const support::Answer answer =
        support::ShowMessage({QString("Save changes to %1?").arg(curDoc()->docTitle()),
                              {},
                              support::Icon::Question,
                              support::Buttons::YesNoCancel});
    if (answer == support::Answer::Cancel) throw CommandCancelled();
    if (answer == support::Answer::Yes) SaveCommand();
}

void SaveTo(const QString& path) {
    const support::Outcome saved = curDoc()->saveAs(path);
    if (saved.declined) throw CommandCancelled();
    if (!saved) throw CommandError("The drawing was not saved. " + saved.error);
    acutPrintf("Saved " + curDoc()->fileName() + '\n');
}

}  // namespace

void NewCommand() {
    Check(acDocManager()->appContextNewDocument());
}

void OpenCommand() {
    const QString path = Required(acedGetFileD("Open Drawing", curDoc()->folder(), "dxf"));
    Check(acDocManager()->appContextOpenDocument(path));
}

void SaveCommand() {
    // A drawing that was read under another extension gets a new name, which the user should see.
    const QString path = curDoc()->fileName();
    if (!curDoc()->isNamed() || !path.endsWith(".dxf", Qt::CaseInsensitive)) return SaveAsCommand();
    SaveTo(path);
}

void SaveAsCommand() {
    const QString proposal =
        curDoc()->folder() + QFileInfo(curDoc()->fileName()).completeBaseName() + ".dxf";
    SaveTo(Required(acedGetFileD("Save Drawing As", proposal, "dxf",
                                 kFileDialogSave | kFileDialogNoReplaceWarning)));
}

void CloseCommand() {
    SettleChanges();
    // There is always a drawing to work in.
    AcApDocument* closing = curDoc();
    const bool isLast = acDocManager()->documents().size() == 1;
    const auto replaced = isLast ? acDocManager()->appContextNewDocument() : support::Outcome();
    acDocManager()->closeDocument(closing);
    Check(replaced);
}

void QuitCommand() {
    for (AcApDocument* document : acDocManager()->documents()) {
        if (!document->isModified()) continue;
        acDocManager()->activateDocument(document);
        SettleChanges();
    }
    QuitAfterCommand();
}

}  // namespace host

// The running host: its documents, commands and modules. There is one at a time, and the global
// functions of host_api.h act on it. A process may make another after the first is gone.

#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "host/editor/frontend.h"
#include "support/files.h"

namespace host {

struct Session;

// Start-up is: construct, RegisterHostCommands, LoadModule, NewDrawing or OpenDrawing, Run.
class Host {
public:
    explicit Host(Frontend& frontend);
    // Closes the documents without asking, then unloads the modules. `frontend` must still live.
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    support::Outcome LoadModule(const QString& path);

    // From the product's "Template.dxf", or a default drawing where there is none.
    void NewDrawing();
    // Activates the drawing if it is open already. A failure changes nothing.
    support::Outcome OpenDrawing(const QString& path);

    // Asks for commands and runs them, until QUIT succeeds or the frontend answers End.
    void Run();

    // Runs `line` as if typed at the command prompt, and then whatever that queued. Answers that
    // the line does not hold are asked of the frontend.
    void Execute(const QString& line);
    // Runs what modules have queued.
    void RunQueued();

    bool IsCommandActive() const;
    bool HasQuit() const;
    // What Enter would repeat; empty at first.
    QString LastCommand() const;

    // Everything that can be typed as a command in the current document, upper case and sorted.
    QStringList CommandNames() const;

private:
    std::unique_ptr<Session> m_session;
    support::ReplacingRules m_replacing;
};

// Makes Host::Run return once the running command has ended.
void QuitAfterCommand();

}  // namespace host

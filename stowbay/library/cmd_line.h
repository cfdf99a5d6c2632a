// Follows an insertion or attachment that was handed to the host's command line. When the command
// ends it explodes, repeats or reopens the window, and gives back the layer and the variables.

#pragma once

#include <QString>

#include <map>

#include "common/res_buf.h"
#include "host/editor/editor_reactor.h"

namespace stowbay {

class CmdLine : public AcEditorReactor {
public:
    struct Sequel {
        bool explode = false;
        bool multipleInsert = false;  // send the command line again
        bool repeat = false;          // reopen the window
    };

    // Makes the layer current until the command is over, creating it if need be. "" does nothing.
    void SetCurrentLayer(const QString& name);
    // Gives a system variable a value until the command is over.
    void SetVariable(const QString& name, short value);
    void Send(const QString& commandLine, Sequel sequel);

    void commandEnded(const QString& name) override;
    void commandCancelled(const QString& name) override;
    void commandFailed(const QString& name) override;

private:
    void Finish();
    void RestoreCurrentLayer();
    void RestoreVariables();

    bool m_active = false;
    QString m_commandLine;
    Sequel m_sequel;
    QString m_savedLayer;
    std::map<QString, ResBuf> m_savedVariables;
};

CmdLine& TheCmdLine();

// Queues `text` on the current document's command line.
void SendToCommandLine(const QString& text);

}  // namespace stowbay

// The whole program inside a test: it plays scripts against the real editor, modules and dialogs,
// and between scripts the test can look at the drawing through the host's own calls.

#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "host/app/script/script_player.h"
#include "host/drawing/drawing.h"
#include "host/editor/host_api.h"
#include "tests/harness/files.h"
#include "tests/harness/geometry.h"

namespace harness {

// Starts in a new drawing, with an empty working folder and settings of its own.
class Session : public testing::Test {
protected:
    Session();
    ~Session() override;

    // Answers what the script printed. A script that fails fails the test.
    QString Play(const QString& script);
    // Answers "script:LINE: reason", or nothing when the script ran to its end.
    QString TryPlay(const QString& script);
    // What the last script printed.
    const QString& Output() const { return m_output; }

    // The script line "!name" calls `inspect` with the front dialog.
    void AddVerb(const QString& name, host::ScriptPlayer::Verb inspect);

    QString Path(const QString& name) const { return m_folder.filePath(name); }
    host::Host& TheHost() { return *m_host; }
    static AcDbDatabase& Drawing();

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_settings;
    QString m_previousFolder = QDir::currentPath();
    QByteArray m_previousSettings = qgetenv("XDG_CONFIG_HOME");
    QString m_output;
    host::ScriptPlayer m_player;
    std::optional<host::Host> m_host;
};

}  // namespace harness

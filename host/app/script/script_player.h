// Plays a script in place of the user. Lines are taken from two sides: the editor asks for
// answers, and while a dialog runs its own event loop a timer feeds the lines to that dialog.

#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

#include "host/app/script/script.h"
#include "host/editor/host.h"
#include "support/message_box.h"

namespace host {

class ScriptPlayer : public Frontend {
public:
    using Output = std::function<void(const QString&)>;
    using Verb = std::function<void(QWidget& dialog)>;

    // `display`, when there is one, shows what the script does, so that !shot can picture it.
    explicit ScriptPlayer(Output output, Frontend* display = nullptr);

    // A failure reads "FILE:LINE: reason". The running command is cancelled and its dialogs are
    // closed, so that the host can be used again.
    support::Outcome Play(Host& host, Script script);

    // For tests that look into the front dialog at some line.
    void AddVerb(const QString& name, Verb verb) { m_addedVerbs[name] = std::move(verb); }

    InputAnswer Ask(const InputRequest& request) override;
    void Print(const QString& text) override;
    void ReportFailure(const QString& reason) override { Fail(reason); }
    void FileNotWritten(const QString& sentence) override;
    std::optional<QString> AskFile(const FileRequest& request) override;
    std::optional<int> AskColor(int colorIndex, bool allowLogical) override;

    QWidget* MainWindow() override { return m_display ? m_display->MainWindow() : nullptr; }
    void DrawVectors(std::span<const TemporaryVector> vectors) override {
        Show(&Frontend::DrawVectors, vectors);
    }
    void Highlight(AcDbObjectId id, bool on) override { Show(&Frontend::Highlight, id, on); }
    void ClearTemporaryGraphics() override { Show(&Frontend::ClearTemporaryGraphics); }
    void ShowMenu(const Menu& menu) override { Show(&Frontend::ShowMenu, menu); }
    void ZoomExtents() override { Show(&Frontend::ZoomExtents); }
    void SetViewDirection(const AcGeVector3d& direction) override {
        Show(&Frontend::SetViewDirection, direction);
    }
    void SetShadeMode(ShadeMode mode) override { Show(&Frontend::SetShadeMode, mode); }
    void Regenerate() override { Show(&Frontend::Regenerate); }
    void DocumentOpened(AcApDocument& it) override { Show(&Frontend::DocumentOpened, it); }
    void DocumentActivated(AcApDocument& it) override { Show(&Frontend::DocumentActivated, it); }
    void DocumentClosing(AcApDocument& it) override { Show(&Frontend::DocumentClosing, it); }
    void DocumentChanged(AcApDocument& it) override { Show(&Frontend::DocumentChanged, it); }
    void DocumentSaving(AcApDocument& document) override;
    void DocumentPreview(AcApDocument& document) override;

private:
    template <class Member, class... Arguments>
    void Show(Member member, Arguments&&... arguments) {
        if (m_display) (m_display->*member)(arguments...);
    }

    // The next line that answers `prompt`, after doing the verbs before it. None for !esc, at the
    // end and after a failure.
    std::optional<QString> NextAnswer(const QString& prompt, bool mayEnd = false);
    void PrintLine(const QString& text);
    support::Answer Present(const support::Message& message);

    void ScheduleDialogStep();
    void StepDialog();
    void FeedDialog(QWidget& dialog);
    void Act(const ScriptAction& action, QWidget* dialog);
    void SavePicture(const QString& path, QWidget* dialog);

    void Fail(const QString& reason);
    // A command that went on after a file was not written fails the script once it has ended.
    void FailForUnwrittenFile();
    bool IsOver() const { return m_ended || !m_failure.isEmpty(); }

    Output m_output;
    Frontend* m_display;
    support::MessagePresenter m_presenter;
    std::map<QString, Verb> m_addedVerbs;
    bool m_atLineStart = true;

    Script m_script;
    bool m_ended = true;
    QString m_failure;
    // Where, and which files were not written, while the command runs.
    QString m_unwrittenAt;
    QStringList m_unwritten;
    int m_asksSinceOver = 0;
    std::unique_ptr<QObject> m_timerContext;  // lives while a script plays
    QList<QPointer<QWidget>> m_busyDialogs;   // still handling a line
};

}  // namespace host

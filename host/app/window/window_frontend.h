// The main window as the editor sees it. A question runs an event loop until the command line, the
// view or a menu has answered it.

#pragma once

#include <QEventLoop>
#include <QMainWindow>
#include <QSplitter>

#include <deque>

#include "host/app/window/actions.h"
#include "host/app/window/command_line.h"
#include "host/app/window/status_bar.h"
#include "host/editor/editor_reactor.h"
#include "host/editor/host.h"

namespace host {

class WindowFrontend : public Frontend, private AcEditorReactor {
public:
    explicit WindowFrontend(QMainWindow& window);

    // Serves the user until the host quits.
    void Run(Host& host);
    void SendMacro(const QString& macro, Actions::Macro kind = Actions::Macro::Command);
    bool IsAsking() const { return m_loop != nullptr; }
    // The dialog in front, or else the window.
    QWidget* DialogParent();
    int CommandLineHeight() const;
    void SetCommandLineHeight(int height);

    InputAnswer Ask(const InputRequest& request) override;
    void Print(const QString& text) override { m_commandLine->Print(text); }
    void ReportFailure(const QString& reason) override;
    std::optional<QString> AskFile(const FileRequest& request) override;
    std::optional<int> AskColor(int colorIndex, bool allowLogical) override;
    QWidget* MainWindow() override { return &m_window; }
    bool IsInteractive() const override { return true; }

    void DrawVectors(std::span<const TemporaryVector> vectors) override;
    void Highlight(AcDbObjectId entity, bool on) override { View().Highlight(entity, on); }
    void ClearTemporaryGraphics() override { View().ClearTemporaryGraphics(); }
    void UpdateDisplay() override;

    void BeginBusy(const QString& label) override;
    void ShowProgress(int done, int total) override { m_status->ShowProgress(done, total); }
    void EndBusy() override;

    void ShowMenu(const Menu& menu) override { m_actions.ShowMenu(menu); }

    void ZoomExtents() override;
    void SetViewDirection(const AcGeVector3d& towardsViewer) override;
    void SetShadeMode(ShadeMode mode) override;
    void Regenerate() override;

    void DocumentOpened(AcApDocument&) override { Refresh(); }
    void DocumentActivated(AcApDocument&) override;
    void DocumentSaving(AcApDocument& document) override;
    void DocumentPreview(AcApDocument& document) override;
    void DocumentClosing(AcApDocument& document) override { m_workspace->Forget(document); }
    void DocumentChanged(AcApDocument&) override { Refresh(); }

private:
    DrawingView& View() { return m_workspace->View(); }
    void commandFailed(const QString&) override { m_commandFailed = true; }
    void Answer(const InputAnswer& answer, bool isEchoed = true);
    void WaitForAnswer();
    void Refresh();

    QMainWindow& m_window;
    Workspace* m_workspace;
    CommandLine* m_commandLine;
    QSplitter* m_splitter;
    StatusBar* m_status;
    Actions m_actions;
    const Host* m_host = nullptr;
    QEventLoop* m_loop = nullptr;
    struct Given {
        InputAnswer answer;
        bool isEchoed = true;
    };
    std::deque<Given> m_answers;  // a quick typist is ahead of the questions
    bool m_commandFailed = false;
};

}  // namespace host

#include "host/app/window/window_frontend.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSplitter>

#include "host/app/window/dialogs.h"
#include "host/app/window/theme.h"
#include "host/editor/document.h"
#include "host/view/preview.h"
#include "support/number_text.h"

namespace host {

namespace {

constexpr int kCommandLineHeight = 108;
constexpr int kEchoDecimals = 4;

// Takes the modal dialogs off the screen, so that the user can pick, and brings them back.
// QDialog's own hiding would end their exec().
class DialogsAside {
public:
    DialogsAside() {
        while (QWidget* dialog = QApplication::activeModalWidget()) {
            if (!dialog->isVisible()) break;
            m_dialogs.emplace_front(dialog, dialog->pos());
            dialog->QWidget::setVisible(false);
        }
    }
    ~DialogsAside() {
        for (const auto& [dialog, position] : m_dialogs) {
            if (!dialog) continue;
            dialog->move(position);
            dialog->QWidget::setVisible(true);
        }
    }
    DialogsAside(const DialogsAside&) = delete;
    DialogsAside& operator=(const DialogsAside&) = delete;

private:
    std::deque<std::pair<QPointer<QWidget>, QPoint>> m_dialogs;
};

// A click goes into the history as what the user could have typed.
QString Echo(const InputRequest& request, const InputAnswer& answer) {
    using enum InputRequest::Kind;
    if (answer.kind != InputAnswer::Kind::Point) return answer.text.simplified();
    const auto text = [](double value) { return support::FixedText(value, kEchoDecimals); };
    if (request.kind == Distance && request.basePoint)
        return text(answer.point.distanceTo(*request.basePoint));
    if (request.kind == Angle) return {};
    const AcGePoint3d point = request.ucs.inverse() * answer.point;
    return text(point.x) + ',' + text(point.y) + ',' + text(point.z);
}

}  // namespace

WindowFrontend::WindowFrontend(QMainWindow& window)
    : m_window(window),
      m_workspace(new Workspace),
      m_commandLine(new CommandLine),
      m_splitter(new QSplitter(Qt::Vertical)),
      m_status(new StatusBar),
      m_actions(window, *m_workspace,
                [this](const QString& macro, Actions::Macro kind) { SendMacro(macro, kind); }) {
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(1);
    m_splitter->addWidget(m_workspace);
    m_splitter->addWidget(m_commandLine);
    m_splitter->setStretchFactor(0, 1);
    SetCommandLineHeight(kCommandLineHeight);
    window.setCentralWidget(m_splitter);
    window.setStatusBar(m_status);
    for (QWidget* part : std::array<QWidget*, 3>{m_splitter, m_status, window.menuBar()}) {
        part->setStyleSheet(WindowStyleSheet());
    }
    m_status->AddToggle(m_actions.SnapToggle());

    const auto answer = [this](const InputAnswer& given) { Answer(given); };
    QObject::connect(m_commandLine, &CommandLine::Answered, answer);
    QObject::connect(&View(), &DrawingView::Answered, answer);
    QObject::connect(&View(), &DrawingView::CursorMoved, m_status, &StatusBar::ShowPoint);
    QObject::connect(&View(), &DrawingView::SelectionChanged,
                     [this] { m_status->ShowSelectionCount(View().Selection().size()); });
    QObject::connect(&View(), &DrawingView::MenuRequested, [this](QPoint where) {
        m_actions.ShowViewMenu(where, m_host ? m_host->LastCommand() : QString());
    });
    QObject::connect(m_workspace, &Workspace::CloseRequested, [this] { SendMacro("CLOSE\n"); });
    QObject::connect(m_workspace, &Workspace::LayoutRequested, [this](const QString& name) {
        SendMacro("'SETVAR\nCTAB\n" + name + '\n', Actions::Macro::Aside);
    });
}

void WindowFrontend::Run(Host& host) {
    const QScopedValueRollback<const Host*> running(m_host, &host);
    acedEditor()->addReactor(this);
    host.Run();
    acedEditor()->removeReactor(this);
}

// What the window does on its own account is not shown, nor offered again.
void WindowFrontend::SendMacro(const QString& macro, Actions::Macro kind) {
    const bool isCommand = kind == Actions::Macro::Command;
    if (isCommand && !macro.trimmed().contains('\n')) m_commandLine->Remember(macro.trimmed());
    Answer(InputAnswer::Macro(macro), isCommand);
}

QWidget* WindowFrontend::DialogParent() {
    QWidget* dialog = QApplication::activeModalWidget();
    return dialog ? dialog : &m_window;
}

int WindowFrontend::CommandLineHeight() const {
    return m_splitter->sizes().value(1);
}

// The view takes what is left.
void WindowFrontend::SetCommandLineHeight(int height) {
    m_splitter->setSizes({m_window.height(), height});
}

InputAnswer WindowFrontend::Ask(const InputRequest& request) {
    const bool atCommandPrompt = request.kind == InputRequest::Kind::Command;
    Refresh();
    m_status->ShowUcs(request.ucs);  // also one that the command has turned for a while
    m_workspace->SetTabsEnabled(atCommandPrompt);
    m_commandLine->BeginRequest(request,
                                atCommandPrompt && m_host ? m_host->CommandNames() : QStringList());
    if (atCommandPrompt && m_host) m_commandLine->OfferRepeat(m_host->LastCommand());
    View().SetFrozen(false);
    View().BeginRequest(request);

    WaitForAnswer();
    Given given = std::move(m_answers.front());
    m_answers.pop_front();

    if (atCommandPrompt) {
        given.answer.entities = View().Selection();
        View().Deselect();
    }
    View().EndRequest();
    View().SetFrozen(m_status->IsBusy());
    // A macro only breaks off a command that asks.
    const bool isMacro = given.answer.kind == InputAnswer::Kind::Macro;
    const bool isEchoed = given.isEchoed && (atCommandPrompt || !isMacro);
    m_commandLine->EndRequest(isEchoed ? Echo(request, given.answer) : QString());
    return given.answer;
}

void WindowFrontend::Answer(const InputAnswer& answer, bool isEchoed) {
    m_answers.push_back({answer, isEchoed});
    if (m_loop) m_loop->quit();
}

void WindowFrontend::WaitForAnswer() {
    if (!m_answers.empty()) return;
    const DialogsAside aside;
    QEventLoop loop;
    const QScopedValueRollback asking(m_loop, &loop);
    loop.exec();
    // Only the application's exit ends the loop without an answer.
    if (m_answers.empty()) m_answers.push_back({InputAnswer::End()});
}

void WindowFrontend::ReportFailure(const QString& reason) {
    m_commandLine->PrintFailure(reason);
    // A slip in typing is only noted. A failed command, such as a save, must not go unseen.
    if (std::exchange(m_commandFailed, false)) support::ShowError(reason);
}

std::optional<QString> WindowFrontend::AskFile(const FileRequest& request) {
    return ShowFileDialog(DialogParent(), request);
}

std::optional<int> WindowFrontend::AskColor(int colorIndex, bool allowLogical) {
    return ShowColorDialog(DialogParent(), colorIndex, allowLogical);
}

void WindowFrontend::DrawVectors(std::span<const TemporaryVector> vectors) {
    View().AddVectors(vectors);
}

void WindowFrontend::UpdateDisplay() {
    Refresh();
    if (!m_host) return;  // nobody watches a script
    View().SetFrozen(false);
    View().repaint();
    View().SetFrozen(m_status->IsBusy());
}

void WindowFrontend::BeginBusy(const QString& label) {
    View().SetFrozen(true);
    m_status->BeginBusy(label);
}

void WindowFrontend::EndBusy() {
    m_status->EndBusy();
    View().SetFrozen(m_status->IsBusy());
}

void WindowFrontend::ZoomExtents() {
    Refresh();
    if (Stage* stage = View().CurrentStage()) stage->ZoomExtents();
}

void WindowFrontend::SetViewDirection(const AcGeVector3d& towardsViewer) {
    if (ModelStage* model = m_workspace->Model()) model->LookFrom(towardsViewer);
    Refresh();
}

void WindowFrontend::SetShadeMode(ShadeMode mode) {
    if (ModelStage* model = m_workspace->Model()) model->SetShadeMode(mode);
    Refresh();
}

void WindowFrontend::Regenerate() {
    if (Stage* stage = View().CurrentStage()) stage->Regenerate();
}

void WindowFrontend::DocumentActivated(AcApDocument& document) {
    Refresh();
    // A click on its tab leaves the command prompt standing, now with another UCS.
    if (IsAsking()) View().BeginRequest({.ucs = document.database()->ucs()});
}

void WindowFrontend::DocumentSaving(AcApDocument& document) {
    if (&document == curDoc()) m_workspace->Model()->StoreView();
}

void WindowFrontend::DocumentPreview(AcApDocument& document) {
    StorePreview(*document.database());
}

// A command at work may change the drawing for a while: a placing command defines a block before
// it asks where, and turns the UCS for the length. Neither is an unsaved change nor the user's
// choice of an axis until the command ends.
void WindowFrontend::Refresh() {
    const bool commandRuns = m_host && m_host->IsCommandActive();
    m_workspace->Refresh(!commandRuns);
    View().update();
    const AcApDocument* document = curDoc();
    m_window.setWindowTitle(document ? document->docTitle() + "[*] – Kelvaro" : "Kelvaro[*]");
    m_window.setWindowModified(document && m_workspace->IsMarked(*document));
    if (commandRuns) return;
    m_actions.Refresh();
    if (document) m_status->ShowUcs(document->database()->ucs());
}

}  // namespace host

#include "host/editor/host.h"

#include <QCoreApplication>
#include <QThread>

#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/editor_reactor.h"
#include "host/editor/internal/command_runner.h"
#include "host/editor/internal/session.h"
#include "host/editor/ucs.h"
#include "host/editor/variables.h"
#include "support/message_box.h"

namespace host {
namespace {

Session* runningSession = nullptr;

QString TakeFirst(std::deque<QString>& queue) {
    QString text = std::move(queue.front());
    queue.pop_front();
    return text;
}

// The window asks; a script was written without knowing of the file, and is refused.
support::Outcome JudgeRisk(const Frontend& frontend, const support::ReplacementRisk& risk) {
    const auto expert = acedGetVar("EXPERT");
    if (risk.onlyNamedExists && expert && std::get<int>(*expert) >= kExpertReplacesNamed) return {};
    if (frontend.IsInteractive()) {
        support::Message question{risk.text + "\nDo you want to replace it?",
                                  {},
                                  support::Icon::Warning,
                                  support::Buttons::YesNo};
        question.enter = support::Answer::No;
        if (support::ShowMessage(question) == support::Answer::Yes) return {};
        return {.declined = true};
    }
    // The command that meant to write says so, once.
    return {risk.text + " A script does not replace it."};
}

// A job that runs beside the window writes too; the frontend hears of it in its own thread.
void TellNotWritten(Frontend& frontend, const QString& sentence) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        return frontend.FileNotWritten(sentence);
    QMetaObject::invokeMethod(application,
                              [&frontend, sentence] { frontend.FileNotWritten(sentence); });
}

void RunTyped(const QString& text) {
    AnswerSupply supply(text);
    RunSupplied(supply);
}

}  // namespace

Session* RunningSession() {
    return runningSession;
}

Session& TheSession() {
    if (!runningSession) throw std::logic_error("The host is not running.");
    return *runningSession;
}

Frontend& TheFrontend() {
    return TheSession().frontend;
}

void QuitAfterCommand() {
    TheSession().hasQuit = true;
}

Host::Host(Frontend& frontend)
    : m_session(new Session{frontend}),
      m_replacing(
          {.judge = [&frontend](const auto& risk) { return JudgeRisk(frontend, risk); },
           .notWritten =
               [&frontend](const QString& sentence) { TellNotWritten(frontend, sentence); }}) {
    if (runningSession) throw std::logic_error("A host is running already.");
    runningSession = m_session.get();
}

Host::~Host() {
    for (AcApDocument* document : acDocManager()->documents()) {
        acDocManager()->closeDocument(document);
    }
    acrxDynamicLinker()->unloadAll();
    *acedRegCmds() = {};
    *acedEditor() = {};
    runningSession = nullptr;
}

support::Outcome Host::LoadModule(const QString& path) {
    return acrxDynamicLinker()->loadModule(path);
}

void Host::NewDrawing() {
    if (const auto made = acDocManager()->appContextNewDocument(); !made) {
        support::ShowWarning(made.error);
    }
}

support::Outcome Host::OpenDrawing(const QString& path) {
    return acDocManager()->appContextOpenDocument(path);
}

void Host::Run() {
    m_session->inputEnded = false;
    for (RunQueued(); !m_session->hasQuit && !m_session->inputEnded; RunQueued()) {
        const InputAnswer answer = m_session->frontend.Ask({.kind = InputRequest::Kind::Command,
                                                            .prompt = "Command: ",
                                                            .ucs = acedGetCurrentUCS()});
        using enum InputAnswer::Kind;
        if (answer.kind == End) break;
        if (answer.kind != Text && answer.kind != Enter && answer.kind != Macro) continue;

        m_session->pickFirst = answer.entities;
        const QString typed = answer.kind == Macro ? answer.text : answer.text.trimmed();
        RunTyped(typed.isEmpty() ? m_session->lastCommand : typed);
    }
}

void Host::Execute(const QString& line) {
    m_session->inputEnded = false;
    RunQueued();
    RunTyped(line);
    RunQueued();
}

void Host::RunQueued() {
    Session& session = *m_session;
    while (curDoc() && !IsCommandActive() && !session.hasQuit && !session.inputEnded) {
        session.pendingEscapes = 0;
        auto& queuedInput = curDoc()->state().queuedInput;
        if (!session.queuedExpressions.empty()) {
            RunSilentExpression(TakeFirst(session.queuedExpressions));
        } else if (const auto macro = std::exchange(session.pendingMacro, {})) {
            RunTyped(*macro);
        } else if (!queuedInput.empty()) {
            RunTyped(TakeFirst(queuedInput));
        } else {
            break;
        }
    }
}

bool Host::IsCommandActive() const {
    return m_session->commandDepth > 0;
}

bool Host::HasQuit() const {
    return m_session->hasQuit;
}

QString Host::LastCommand() const {
    return m_session->lastCommand;
}

QStringList Host::CommandNames() const {
    QStringList names = acedRegCmds()->globalNames();
    if (curDoc()) {
        for (const auto& [name, function] : curDoc()->state().functions) {
            if (name.startsWith("C:")) names.append(name.sliced(2));
        }
    }
    names.sort();
    names.removeDuplicates();
    return names;
}

}  // namespace host

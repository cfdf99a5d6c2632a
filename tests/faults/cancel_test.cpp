// Breaks off every command of the examples at every prompt and in every dialog.

#include "tests/faults/drawing_state.h"
#include "tests/harness/session.h"

namespace harness {
namespace {

class Cancelling : public Session, public testing::WithParamInterface<const char*> {
protected:
    static QStringList ExampleLines() {
        const QString script = ReadFile(SourcePath(QString("examples/%1.scr").arg(GetParam())));
        QStringList lines = script.chopped(1).split('\n');
        lines.removeIf([](const QString& line) { return line.startsWith(';'); });
        return lines;
    }

    // What a command did before it was broken off stays, until it is undone.
    void UndoTo(const QStringList& state) {
        for (int steps = 0; steps < 3 && DrawingState() != state; ++steps) Play("U");
        ASSERT_EQ(Difference(state, DrawingState()), "");
    }
};

// A script that ends inside a command cancels it, as Escape does.
TEST_P(Cancelling, GivesBackWhatTheCommandBorrowed) {
    QString command;
    QStringList drawing = DrawingState(), editor = EditorState();
    for (const QString& line : ExampleLines()) {
        command += line + '\n';
        SCOPED_TRACE(command.toStdString());
        const QString failure = TryPlay(command);
        if (failure.isEmpty()) {
            command.clear();
            drawing = DrawingState();
            editor = EditorState();
            continue;
        }
        ASSERT_TRUE(failure.contains("The script ends")) << failure.toStdString();
        ASSERT_EQ(Difference(editor, EditorState()), "");
        ASSERT_NO_FATAL_FAILURE(UndoTo(drawing));
    }
    EXPECT_EQ(command, "");
}

INSTANTIATE_TEST_SUITE_P(Examples, Cancelling, testing::Values("workbench", "machine_guard"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace harness

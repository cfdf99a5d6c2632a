// The one rule by which every writer meets a file that is there already: what the user named, or
// what the command itself wrote before, is replaced; any other file is asked about in the window
// and refused in a script; and what is not a drawing never takes the place of a drawing.

#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace support {

struct Outcome;

enum class Holder {
    // The program's own, rewritten as a matter of course: its settings, a set's files and cache,
    // the copies it keeps of blocks.
    Program,
    // The user's: replaced without a question only when it is the file named, or the command's
    // own earlier output.
    User,
};

// A file that a command is about to write.
struct Target {
    QString path;   // the file to write, found as every path is
    QString named;  // what the user or the script gave for it; empty: `path`
    Holder holder = Holder::User;
    bool drawing = false;  // what is written is a drawing
    // Naming an existing file does not yet agree to lose it, as with SAVEAS, whose dialog leaves
    // that question to the command.
    bool askEvenWhenNamed = false;
    // The question was settled beforehand, as for a job that runs where nobody can be asked.
    bool settled = false;
    // For a file that is there: nothing when it is not the command's own earlier output; else an
    // empty text to replace it, or why it may hold what would be lost.
    std::function<std::optional<QString>(const QString& file)> earlier;

    QString Named() const { return named.isEmpty() ? path : named; }
};

inline Target ProgramFile(const QString& path) {
    return {.path = path, .holder = Holder::Program};
}

// Why replacing a file could lose what the user did not mean to.
struct ReplacementRisk {
    QString file;  // native, as people are shown it
    QString text;  // a sentence that names the file
    // All that speaks against it is that the file named exists: a script may say that it means
    // to replace such files.
    bool onlyNamedExists = false;
};

// Success, a refusal that names the file and says why, or a question that the user answered No.
// Asks nothing for a file that is not there, or when the target was settled.
Outcome JudgeReplacing(const Target& target);

// Reports that a user's file was not written, and gives the outcome that says so.
Outcome NotWritten(const Target& target, const Outcome& why);

// How the program meets a risk, and hears of a file that was not written. Whoever shows the
// program to the user installs them while they live; without them every risk is refused.
class ReplacingRules {
public:
    struct Functions {
        // An outcome that is `declined` says the user answered No.
        std::function<Outcome(const ReplacementRisk&)> judge;
        std::function<void(const QString& sentence)> notWritten;
    };

    [[nodiscard]] explicit ReplacingRules(Functions functions);
    ~ReplacingRules();
    ReplacingRules(const ReplacingRules&) = delete;
    ReplacingRules& operator=(const ReplacingRules&) = delete;

private:
    Functions m_previous;
};

}  // namespace support

// The whole program inside a benchmark, driven by scripts. It starts in a new drawing.

#pragma once

#include <stdexcept>

#include "bench/bench.h"
#include "host/app/script/script_player.h"
#include "host/app/start_up.h"

namespace bench {

class ScriptedHost {
public:
    ScriptedHost() {
        Require(host::LoadProduct(m_host));
        m_host.NewDrawing();
    }

    // Answers the seconds it took. Throws unless the script ran to its end and printed `expected`,
    // since a command that gave up would look fast.
    double Play(const QString& text, const QString& expected = {}) {
        const double seconds = Seconds([&] { Run(text); });
        Check(expected);
        return seconds;
    }

    // The time of `text`, averaged over plays, each after `restore`, that take long enough
    // together. `restore` takes the drawing back to where `text` found it, so each play does the
    // same work; the drawing is left as after `text`.
    double PlayShort(const QString& text, const QString& restore, const QString& expected = {}) {
        const double seconds = AverageSeconds([&] { Run(text); },
                                              [&] {
                                                  Check(expected);
                                                  Run(restore);
                                              });
        Check(expected);
        return seconds;
    }

private:
    void Run(const QString& text) {
        m_output.clear();
        host::Script script("bench", text);
        Require(m_player.Play(m_host, std::move(script)));
    }

    void Check(const QString& expected) const {
        if (!m_output.contains(expected)) Require({"Missing: " + expected});
    }

    void Require(const support::Outcome& outcome) const {
        constexpr int kShown = 500;
        if (!outcome)
            throw std::runtime_error((m_output.right(kShown) + outcome.error).toStdString());
    }

    QString m_output;
    host::ScriptPlayer m_player{[this](const QString& text) { m_output += text; }};
    host::Host m_host{m_player};
};

}  // namespace bench

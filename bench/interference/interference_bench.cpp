// The interference check on a lattice of butted extrusions, run as the user runs it.

#include <stdexcept>

#include "bench/bench.h"
#include "host/app/script/script_player.h"
#include "host/app/start_up.h"
#include "support/paths.h"

namespace {

constexpr int kPitch = 20;
constexpr int kSide = 10;  // cells along x and along y

class Lattice {
public:
    // Each cell is a post with two rails that butt against it and against the next cells' posts.
    Lattice(int storeys, double railLength) {
        std::ignore = host::LoadProduct(m_host);
        m_host.NewDrawing();
        const QString profile = support::ProductFolder() + "Library/Profiles15/15LT1515.dxf";
        Play("(setq stowbay_filename \"" + profile + "\" stowbay_repeat nil)");
        const QString place = "VLENPLACER\n%1\n0\n%2\nUCS\nW";
        Play(place.arg("0,0,0").arg(kPitch));
        Play("UCS\nY\n90\n" + place.arg("-1.5,0,1.5").arg(railLength));
        Play("UCS\nX\n-90\n" + place.arg("0,-1.5,1.5").arg(railLength));

        QString copy = "COPY\nALL\n\n0,0,0\n";
        for (int i = 1; i < storeys * kSide * kSide; ++i) {
            copy += QString("%1,%2,%3\n")
                        .arg(i % kSide * kPitch)
                        .arg(i / kSide % kSide * kPitch)
                        .arg(i / kSide / kSide * kPitch);
        }
        Play(copy + '\n');
    }

    double SecondsToFind(int conflicts) {
        const double seconds = bench::Seconds([&] { Play("KVROEID\nALL\n\n"); });
        if (!m_output.contains(QString("Found %1 conflict(s).").arg(conflicts)))
            throw std::runtime_error(m_output.right(100).toStdString());
        return seconds;
    }

private:
    void Play(const QString& script) {
        const auto played = m_player.Play(m_host, host::Script("bench", script));
        if (!played) throw std::runtime_error(played.error.toStdString());
    }

    QString m_output;
    host::ScriptPlayer m_player{[this](const QString& text) { m_output += text; }};
    host::Host m_host{m_player};
};

}  // namespace

void bench::Measure() {
    constexpr double kButted = kPitch - 1.5;
    // In one storey: rails reach into the posts ahead, and inside those into one another.
    constexpr int kConflicts = 2 * kSide * (kSide - 1) + (kSide - 1) * (kSide - 1);
    const double small = Lattice(7, kButted).SecondsToFind(0);
    const double large = Lattice(70, kButted).SecondsToFind(0);
    const double faulty = Lattice(7, kButted + 0.5).SecondsToFind(7 * kConflicts);
    Heading("Interference check");
    Row("2,100 extrusions that only touch", small, 0.5, "s");
    RatioRow("21,000 against 2,100", large, small, 15);
    Row("2,100 with rails too long: 1,827 conflicts", faulty, 5, "s");
}

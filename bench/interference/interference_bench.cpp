// The interference check on a lattice of butted extrusions, run as the user runs it.

#include <vector>

#include "bench/scripted_host.h"
#include "support/paths.h"

namespace {

constexpr int kPitch = 20;
constexpr int kSide = 10;  // cells along x and along y
const QString kCheck = "KVROEID\nALL\n\n";

class Lattice {
public:
    // Each cell is a post with two rails that butt against it and against the next cells' posts.
    Lattice(int storeys, double railLength) {
        const QString profile = support::ProductFolder() + "Library/Profiles15/15LT1515.dxf";
        m_host.Play("(setq stowbay_filename \"" + profile + "\" stowbay_repeat nil)");
        const QString place = "VLENPLACER\n%1\n0\n%2\nUCS\nW";
        m_host.Play(place.arg("0,0,0").arg(kPitch));
        m_host.Play("UCS\nY\n90\n" + place.arg("-1.5,0,1.5").arg(railLength));
        m_host.Play("UCS\nX\n-90\n" + place.arg("0,-1.5,1.5").arg(railLength));

        QString copy = "COPY\nALL\n\n0,0,0\n";
        for (int i = 1; i < storeys * kSide * kSide; ++i) {
            copy += QString("%1,%2,%3\n")
                        .arg(i % kSide * kPitch)
                        .arg(i / kSide % kSide * kPitch)
                        .arg(i / kSide / kSide * kPitch);
        }
        m_host.Play(copy + '\n');
    }

    double SecondsToFind(int conflicts) {
        return m_host.Play(kCheck, QString("Found %1 conflict(s).").arg(conflicts));
    }

    // Only a sound lattice can be checked again as it was, since each conflict that is found adds
    // a solid.
    double SecondsToFindNone() { return m_host.PlayShort(kCheck, {}, "Found 0 conflict(s)."); }

private:
    bench::ScriptedHost m_host;
};

}  // namespace

void bench::Measure() {
    constexpr double kButted = kPitch - 1.5;
    // In one storey: rails reach into the posts ahead, and inside those into one another.
    constexpr int kConflicts = 2 * kSide * (kSide - 1) + (kSide - 1) * (kSide - 1);
    // The two sizes in turn, so that both meet the same load of the machine, and the median of
    // each, as in the system's benchmark.
    constexpr int kRounds = 5;
    std::vector<double> smallTimes, largeTimes;
    for (int round = 0; round < kRounds; ++round) {
        smallTimes.push_back(Lattice(7, kButted).SecondsToFindNone());
        largeTimes.push_back(Lattice(70, kButted).SecondsToFindNone());
    }
    const double small = Median(smallTimes), large = Median(largeTimes);
    const double faulty = Lattice(7, kButted + 0.5).SecondsToFind(7 * kConflicts);
    Heading("Interference check");
    Row("2,100 extrusions that only touch", small, 0.5, "s");
    RatioRow("21,000 against 2,100", large, small, 15);
    Row("2,100 with rails too long: 1,827 conflicts", faulty, 5, "s");
}

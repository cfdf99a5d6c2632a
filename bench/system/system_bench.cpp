// The whole program on a large frame, from placing it to its drawings, through the real commands.

#include <sys/resource.h>

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

#include "bench/scripted_host.h"
#include "bench/system/frame_scripts.h"
#include "bench/system/kernel_unit.h"
#include "host/drawing/drawing.h"
#include "support/number_text.h"
#include "support/paths.h"

namespace bench {
namespace {

constexpr int kExtrusions = 2000;
constexpr int kGrowth = 10;
// Callgrind counts 10.0 times the instructions of copying and of undoing that at 20,000, and 11.6
// times those of the interference check: its tree of boxes grows as n log n, and a frame of 50
// storeys has more faces that touch than one of 5. Beyond that a ratio is the memory hierarchy.
constexpr double kGrowthLimit = 12;
constexpr double kMemoryLimit = 150;  // megabytes
constexpr int kRepeats = 3;
constexpr int kRounds = 5;            // of each size, the small and the large job in turn
constexpr int kEntitiesPerPanel = 2;  // its outline and its hatch

struct Step {
    QString work;  // empty for one that only prepares the next
    double limit;  // in F
    QString script;
    int entities;      // in model space afterwards
    QString expected;  // in what it prints
    // What takes the drawing back to before a short step, so that it can be timed again within one
    // run; a long step is timed once a run.
    std::optional<QString> restore = {};
    // Whether the small job also plays this first step of the job in hosts of its own.
    bool playedAlone = false;
};
using Steps = std::vector<Step>;

const QString kGenerateBom = "KVROBOM\n!click OK\n";
const QString kShowModel = "LAYOUT\nModel\n";
const QString kUndo = "U\n";

Steps WholeJob(int bars) {
    const int fastened = 2 * bars;
    const int paneled = fastened + kEntitiesPerPanel * PanelCount(bars);
    const int parts = paneled + FootCount(bars);
    return {
        {.work = "place them all",
         .limit = 0.3,
         .script = PlacingScript(bars),
         .entities = bars,
         .playedAlone = true},
        {"save", 0.1, "SETVAR\nEXPERT\n2\nSAVEAS\nframe.dxf\n", bars, {}, ""},
        {{}, 0, "CLOSE\n", 0},
        {"open", 0.1, "OPEN\nframe.dxf\n", bars, {}, "CLOSE\n"},
        {"add as many fasteners, by typed picks", 1, FasteningScript(bars), fastened},
        {"add panels in gaskets to a fifth of the rectangles", 1, PanelScript(bars), paneled},
        {"add feet and miter them", 1, MiterScript(bars), parts},
        {"generate the BOM", 0.2, kGenerateBom, parts},
        {{}, 0, kShowModel, parts},
        {"copy everything", 0.2, "COPY\nALL\n\n0,0,0\n1000,0,0\n\n", 2 * parts, {}, kUndo},
        {"undo that", 0.2, kUndo, parts, {}, "REDO\n"},
        {"interference check", 0.3, "KVROEID\nALL\n\n", parts, "Found 0 conflict(s).", ""},
        {"drawing generator, with sheets of panels and miters", 0.3,
         "KVRODGEN\n!click OK\n!click No\n", parts},
        {{}, 0, ShowLastPartSheets() + "LAYOUT\nTag_2 View\n", parts},
        {"tag the extrusions", 0.3, ExtrusionTagScript(), parts, {}, kUndo},
        {{}, 0, "LAYOUT\nTag_SE ISO\n", parts},
        {"tag the panels", 0.3, PanelTagScript(), parts, {}, kUndo},
    };
}

Steps LateAddition(int parts) {
    return {
        {{}, 0, PlacingScript(parts) + kGenerateBom + kShowModel, parts},
        {.work = "one more part in a tenth of the frame, with a BOM",
         .limit = 0.02,
         .script = OneMorePartScript(),
         .entities = parts + 1,
         .restore = kUndo},
    };
}

void CheckCount(const Step& step) {
    if (std::ssize(EntityIds(WorkingDatabase().modelSpaceId())) != step.entities)
        throw std::runtime_error("Wrong count after: " + step.work.toStdString());
}

// For each step its time in one run of the whole job, averaged over several plays where it is
// short.
std::vector<double> SecondsOf(const Steps& steps) {
    QFile::remove("frame.dxf");
    ScriptedHost host;
    std::vector<double> seconds;
    for (const Step& step : steps) {
        seconds.push_back(step.restore ? host.PlayShort(step.script, *step.restore, step.expected)
                                       : host.Play(step.script, step.expected));
        CheckCount(step);
    }
    return seconds;
}

// As SecondsOf, but a first step played alone is timed over `plays` plays: the job's own, then
// the others each in a host of its own, so that each starts as the job does. They come after the
// job, since what a host leaves behind in the heap speeds up or slows down the next one's steps.
std::vector<double> SecondsOf(const Steps& steps, int plays) {
    std::vector<double> seconds = SecondsOf(steps);
    const Step& first = steps.front();
    if (!first.playedAlone) return seconds;
    for (int play = 1; play < plays; ++play) {
        ScriptedHost host;
        seconds.front() += host.Play(first.script, first.expected);
        CheckCount(first);
    }
    seconds.front() /= plays;
    return seconds;
}

// For each step the median of its times in several runs.
std::vector<double> Medians(const std::vector<std::vector<double>>& runs) {
    std::vector<double> medians;
    for (std::size_t step = 0; step < runs.front().size(); ++step) {
        std::vector<double> times;
        for (const auto& run : runs) times.push_back(run[step]);
        medians.push_back(Median(times));
    }
    return medians;
}

struct Timing {
    QString work;
    double limit, small, large;
};

// Each step's median time in several runs of the whole job at each size. The small and the large
// job run in turn, so that both meet the same load of the machine. The median and not the least: a
// short step is often timed while no other program runs, a step of seconds never, so the least
// would compare a quiet moment of the small job with a busy spell of the large one. For the same
// reason the small job places its bars as many times as the large job has more of them: one play
// of a fifth of a second catches a burst of load or misses it, where one of seconds meets the
// machine's average, and so does the same work done in ten plays.
std::vector<Timing> TimeBothSizes() {
    std::vector<Timing> timings;
    for (const auto& [stepsFor, size] :
         {std::pair(&WholeJob, kExtrusions), std::pair(&LateAddition, kExtrusions / kGrowth)}) {
        const Steps small = stepsFor(size), large = stepsFor(size * kGrowth);
        std::vector<std::vector<double>> smallRuns, largeRuns;
        for (int round = 0; round < kRounds; ++round) {
            smallRuns.push_back(SecondsOf(small, kGrowth));
            largeRuns.push_back(SecondsOf(large));
        }
        const std::vector<double> smallTimes = Medians(smallRuns), largeTimes = Medians(largeRuns);
        for (std::size_t i = 0; i < small.size(); ++i) {
            if (!small[i].work.isEmpty())
                timings.push_back({small[i].work, small[i].limit, smallTimes[i], largeTimes[i]});
        }
    }
    return timings;
}

void RunProgram(const Steps& steps) {
    QFile::remove("frame.dxf");
    QFile script("job.scr");
    script.open(QIODevice::WriteOnly);
    for (const Step& step : steps) script.write(step.script.toUtf8());
    script.close();

    QProcess program;
    program.setStandardOutputFile(QProcess::nullDevice());
    program.start(support::ProductFolder() + "kelvaro", {"--script", script.fileName()});
    if (!program.waitForFinished(-1) || program.exitStatus() != QProcess::NormalExit ||
        program.exitCode() != 0)
        throw std::runtime_error("kelvaro failed: " + program.readAllStandardError().toStdString());
}

// The system keeps one peak for all children, and a child starts with its parent's. So this must be
// called while the benchmark is still small, and for the smaller job first.
double PeakMegabytes(const Steps& steps) {
    RunProgram(steps);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    return static_cast<double>(children.ru_maxrss) / 1024;
}

}  // namespace

void Measure() {
    const QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    const double memory = PeakMegabytes(WholeJob(kExtrusions));
    const double largeMemory = PeakMegabytes(WholeJob(kExtrusions * kGrowth));
    const double start = Seconds([] { RunProgram({}); }, kRepeats);
    const double unit = KernelUnitSeconds();
    const std::vector<Timing> timings = TimeBothSizes();

    Heading("2,000 extrusions in 200 lengths; F = " + support::FixedText(unit, 2) + " s");
    RatioRow("start, play an empty script, exit", start, unit, 0.1, "F");
    for (const Timing& it : timings) RatioRow(it.work, it.small, unit, it.limit, "F");
    Row("peak memory of the whole job, without the window", memory, kMemoryLimit, "MB");

    Heading("20,000 extrusions against 2,000");
    for (const Timing& it : timings) RatioRow(it.work, it.large, it.small, kGrowthLimit);
    Row("peak memory", largeMemory / memory, kGrowthLimit, "x",
        support::FixedText(largeMemory, 0) + " MB");
}

}  // namespace bench

/*
 * Runs a benchmark program and gives it its timers and its table. main() sets up a throwaway
 * environment and an application object, then calls Measure(), which the program defines and which
 * calls back into this code. Seconds() is the one clock, and AverageSeconds() repeats it over
 * emptied caches. RatioRow() turns two times into a figure and hands it to Row(), which prints.
 */
#include "bench/bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "support/large_pages.h"
#include "support/number_text.h"
#include "support/temporary_folder.h"

namespace bench {

double Seconds(const std::function<void()>& work, int repeats) {
    double least = std::numeric_limits<double>::max();
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        least = std::min(least, static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    return least;
}

// Writes over more memory than the processor's caches hold, so that the next step finds in them
// nothing of its drawing.
void EmptyCaches() {
    constexpr std::size_t kBytes = std::size_t{64} << 20;
    static std::vector<char> other(kBytes);
    static char value = 0;
    std::ranges::fill(other, ++value);
}

double AverageSeconds(const std::function<void()>& work, const std::function<void()>& restore) {
    constexpr double kLongEnough = 0.1;
    double total = 0;
    int runs = 0;
    for (; total < kLongEnough; ++runs) {
        // Not before the first run nor after the last, so the state is left as `work` made it. The
        // caches are emptied after this, since `restore` fills them too.
        if (runs > 0) restore();
        EmptyCaches();
        total += Seconds(work);
    }
    return total / runs;
}

// Sorts its own copy. `times` must not be empty. {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> times) {
    std::ranges::sort(times);
    const std::size_t half = times.size() / 2;
    return times.size() % 2 ? times[half] : (times[half - 1] + times[half]) / 2;
}

void Heading(const QString& title) {
    std::printf("\n%-60s %12s %12s\n", qUtf8Printable(title), "measured", "at most");
}

void Row(const QString& work, double figure, double limit, const QString& unit,
         const QString& remark) {
    std::printf("  %-58s %9.3f %-2s %9g %-2s  %-4s %s\n", qUtf8Printable(work), figure,
                qUtf8Printable(unit), limit, qUtf8Printable(unit), figure <= limit ? "ok" : "MISS",
                qUtf8Printable(remark));
    std::fflush(stdout);
}

void RatioRow(const QString& work, double seconds, double baseSeconds, double limit,
              const QString& unit) {
    Row(work, seconds / baseSeconds, limit, unit, support::FixedText(seconds * 1000, 1) + " ms");
}

}  // namespace bench

int main(int argc, char** argv) {
    support::StartWithLargePages(argv);  // as the program does
    // Declared before the application, so that the folder is removed only after the application
    // has gone.
    const QTemporaryDir home(support::TemporaryFolder() + "/kelvaro-bench-XXXXXX");
    // Set before the application object exists, since Qt chooses its platform plugin while that is
    // constructed.
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("TMPDIR", home.path().toUtf8());
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    // After the application object, whose constructor takes the locale from the environment on
    // Unix.
    support::UseCLocaleForNumbers();
    bench::Measure();
}

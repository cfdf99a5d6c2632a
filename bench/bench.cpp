#include "bench/bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>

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
    const QTemporaryDir home(support::TemporaryFolder() + "/kelvaro-bench-XXXXXX");
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("TMPDIR", home.path().toUtf8());
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    support::UseCLocaleForNumbers();
    bench::Measure();
}

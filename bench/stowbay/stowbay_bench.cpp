// How the work of the block library and of its window grows with the number of blocks.

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>

#include "bench/bench.h"
#include "stowbay/library/block_index.h"
#include "stowbay/library/settings_data.h"
#include "stowbay/library/settings_file.h"
#include "stowbay/library/validation.h"
#include "stowbay/window/main_dlg.h"

namespace {

using namespace stowbay;

constexpr int kRepeats = 7;
// For ten times the blocks. Linear work gives about 10, and sorting, at n log n, about 13.3, so
// both fit; quadratic work would near 100.
constexpr double kGrowthLimit = 15;

struct Times {
    double scan = 0;
    double load = 0;
    double filter = 0;
    double lookUp = 0;
    double open = 0;
    double keystroke = 0;
    double sort = 0;
    double scroll = 0;
};

// Validates step by step until nothing is pending, so a timing that ends with this covers the
// whole scan.
void ValidateAll() {
    while (ValidationPending()) ValidateNext();
}

// Every block gets a picture and a description, as those of a real cache have.
void WriteSet(const QString& folder, int count) {
    QDir(folder).mkpath("Blocks/Parts");
    for (int i = 0; i < count; ++i) {
        // Creates the names out of order: 7919 is prime and does not divide `count`, so each
        // number below `count` comes up once. For 1,000 they begin 0, 919, 838.
        QFile file(folder + QString("/Blocks/Parts/Part %1.dxf").arg(i * 7919 % count));
        file.open(QIODevice::WriteOnly);
    }
    LibrarySet set;
    set.SetName("Bench");
    set.SetPath(folder + "/Bench");
    set.AddDirectory(folder + "/Blocks", nullptr, false);
    ValidateAll();

    QImage picture(kThumbnailSize, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // The painter is a temporary that ends with this statement, so the picture is finished before
    // the thumbnail is made from it.
    QPainter(&picture).fillRect(40, 30, 150, 120, QBrush(Qt::white, Qt::DiagCrossPattern));
    const Thumbnail thumbnail = Thumbnail::FromImage(picture);
    for (const auto& block : set.GetLibrary(0)->Blocks()) {
        block->SetThumbnail(thumbnail);
        block->SetDescription("Hexagon socket bolt, zinc plated, " + block->GetName());
    }
    std::ignore = set.Save();
}

template <class Widget>
Widget& Named(const QWidget& window, const QString& name) {
    // Finds a child by its type and accessible name. The window must have one, since the result is
    // dereferenced at once.
    const QList<Widget*> children = window.findChildren<Widget*>();
    return **std::ranges::find(children, name, &QWidget::accessibleName);
}

// Each until the window has been painted.
void TimeWindow(Times& times) {
    std::unique_ptr<MainDlg> window;
    const auto painted = [&](const std::function<void()>& work) {
        // grab() renders the window at once, so layout and painting fall within the time instead
        // of waiting for the event loop.
        return bench::Seconds([&] { work(), window->grab(); }, kRepeats);
    };
    times.open = painted([&] {
        // The old window goes before the data it shows is cleared. The last window opened here
        // serves the steps below.
        window.reset();
        ClearData();
        LoadData();
        window = std::make_unique<MainDlg>(nullptr);
        window->show();
    });
    auto& find = Named<QLineEdit>(*window, "Quick Find");
    auto& list = Named<QTreeView>(*window, "Blocks");
    QScrollBar& bar = *list.verticalScrollBar();
    // Switches between two texts, because QLineEdit reports no change when it is given the text it
    // already has.
    times.keystroke = painted([&] { find.setText(find.text() == "t 7" ? "t 77" : "t 7"); });
    times.sort = painted([&] { emit list.header()->sectionClicked(1); });
    // Wraps round at the end: with a maximum of 100 and a page of 30, 80 leads to 10. The list
    // must be longer than its view, or the maximum would be 0.
    times.scroll = painted([&] { bar.setValue((bar.value() + bar.pageStep()) % bar.maximum()); });
}

Times TimesFor(int count) {
    const QTemporaryDir folder;
    WriteSet(folder.path(), count);
    // Both settings come before the first LoadData(), which is to find the set just written.
    Settings().SettingsPath = folder.filePath("user/stowbay.xml");
    Settings().SetFolders = QStringList{folder.path()};

    Times times;
    times.load = bench::Seconds([] { ClearData(), LoadData(); }, kRepeats);
    // Taken after the last timed load and not used after TimeWindow(), which clears and loads the
    // data again.
    Library& library = *Settings().CurrentLibrary;
    times.scan = bench::Seconds([&] { library.Revalidate(), ValidateAll(); }, kRepeats);
    library.SetFilter("zinc*7");
    times.filter = bench::Seconds([&] { library.FilterAndSort(); }, kRepeats);
    TimeWindow(times);
    ClearData();

    BlockIndex index;
    // The least of seven on one index, so a slow first look-up does not count. That is why the row
    // says "again" and its limit is 2, not 15.
    times.lookUp = bench::Seconds([&] { index.Find("Bench", "Part 7"); }, kRepeats);
    return times;
}

}  // namespace

void bench::Measure() {
    const Times small = TimesFor(1'000);
    const Times large = TimesFor(10'000);
    Heading("Block library: 10,000 blocks against 1,000");
    RatioRow("Scan and validate a folder", large.scan, small.scan, kGrowthLimit);
    RatioRow("Load a set", large.load, small.load, kGrowthLimit);
    RatioRow("Filter and sort", large.filter, small.filter, kGrowthLimit);
    RatioRow("Look a drawing up by name again", large.lookUp, small.lookUp, 2);

    // The window may take 10 times as long for 100 times the blocks, so work on every block at
    // each step would show.
    constexpr double kSmallMultiple = 10;
    const Times tiny = TimesFor(100);
    Heading("Its window: 10,000 blocks against 100");
    RatioRow("Open the window", large.open, tiny.open, kSmallMultiple);
    RatioRow("A keystroke in Quick Find", large.keystroke, tiny.keystroke, kSmallMultiple);
    RatioRow("Sort", large.sort, tiny.sort, kSmallMultiple);
    RatioRow("Scroll by a page", large.scroll, tiny.scroll, kSmallMultiple);
}

// How the block library's work grows from 1,000 blocks to 10,000.

#include <QPainter>
#include <QTemporaryDir>

#include "bench/bench.h"
#include "stowbay/library/block_index.h"
#include "stowbay/library/settings_data.h"
#include "stowbay/library/settings_file.h"
#include "stowbay/library/validation.h"

namespace {

using namespace stowbay;

constexpr int kRepeats = 7;
// The sets differ tenfold, so linear work, at about 10, and n log n, at about 13.3, stay below
// this.
constexpr double kGrowthLimit = 15;

struct Times {
    double scan = 0;
    double load = 0;
    double filter = 0;
    double lookUp = 0;
};

// Runs all pending validation here and now, with no event loop needed.
void ValidateAll() {
    while (ValidationPending()) ValidateNext();
}

// Every block gets a picture and a description, as those of a real cache have.
void WriteSet(const QString& folder, int count) {
    QDir(folder).mkpath("Blocks/Parts");
    for (int i = 0; i < count; ++i) {
        // Multiplying by a prime that does not divide `count` shuffles the numbers without
        // repeating one. The files stay empty; opening them for writing is enough to create them.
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
    // The temporary painter is gone after this line, so the image can be read on the next.
    QPainter(&picture).fillRect(40, 30, 150, 120, QBrush(Qt::white, Qt::DiagCrossPattern));
    const Thumbnail thumbnail = Thumbnail::FromImage(picture);
    for (const auto& block : set.GetLibrary(0)->Blocks()) {
        block->SetThumbnail(thumbnail);
        block->SetDescription("Hexagon socket bolt, zinc plated, " + block->GetName());
    }
    std::ignore = set.Save();
}

// The steps build on one another: the set is written, loaded, scanned and filtered, then cleared
// before the index is tried.
Times TimesFor(int count) {
    const QTemporaryDir folder;
    WriteSet(folder.path(), count);
    Settings().SettingsPath = folder.filePath("user/stowbay.xml");
    Settings().SetFolders = QStringList{folder.path()};

    Times times;
    // Cleared first, so that each repeat loads from nothing.
    times.load = bench::Seconds([] { ClearData(), LoadData(); }, kRepeats);
    Library& library = *Settings().CurrentLibrary;
    times.scan = bench::Seconds([&] { library.Revalidate(), ValidateAll(); }, kRepeats);
    // "zinc" is in each description written above, the 7 only in some part numbers, so the filter
    // keeps a part of the blocks.
    library.SetFilter("zinc*7");
    times.filter = bench::Seconds([&] { library.FilterAndSort(); }, kRepeats);
    ClearData();

    BlockIndex index;
    // Repeated on the same index, so the least time is that of a later look-up if the first is
    // slower.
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
    // A limit of 2 for ten times the blocks: a repeated look-up should hardly depend on their
    // number.
    RatioRow("Look a drawing up by name again", large.lookUp, small.lookUp, 2);
}

// Saving and opening frames of extrusions that carry as much xdata as placed parts do, and
// drawings of another program: by the file functions, and by the whole OPEN and SAVE commands
// against the floor of reading and writing DXF and against a peer.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "bench/bench.h"
#include "bench/dxf/file_floor.h"
#include "bench/scripted_host.h"
#include "host/drawing/drawing.h"
#include "host/drawing/entities/polyline.h"
#include "host/dxf/dxf_file.h"
#include "host/solids/solid.h"
#include "host/view/preview.h"
#include "support/files.h"

namespace {

constexpr int kKeys = 20;
constexpr int kLengths = 200;
constexpr int kRepeats = 3;
// The headings below spell this number out, so they must change with it.
constexpr int kForeignEntities = 200'000;
constexpr int kNestingLevels = 4;
constexpr double kKilobyte = 1024;

// Appends `members` bars to model space, all extruded from one region, each with kKeys xdata
// entries and a placement of its own.
void FillFrame(AcDbDatabase& drawing, int members) {
    const BulgeLoop section{{{0, 0}, 0}, {{1, 0}, 0.4}, {{1, 1}, 0}, {{0, 1}, 0}};
    const auto region = AcDbRegion::createFromCurves(AcDbPolyline(section, true));
    for (int i = 0; i < members; ++i) {
        const auto bar = AppendEntity(drawing.modelSpaceId(), std::make_unique<AcDb3dSolid>());
        // Lengths run from 10 to 209 and then repeat, so 2,000 bars have each length 10 times and
        // 20,000 bars have it 100 times.
        bar->extrude(*region, 10 + i % kLengths);
        for (int key = 0; key < kKeys; ++key) {
            // Even keys carry a point (1011), odd ones a string (1000). The value is declared
            // before the name that links to it, and both are locals, so the chain holds only
            // within this pass.
            resbuf value{nullptr, short(key % 2 ? 1000 : 1011), {"15LT1515", {0.75, 0.75, 12.5}}};
            resbuf name{&value, 1001, {QString("KEY-%1").arg(key)}};
            bar->setXData(&name);
        }
        // Turns bar i by i radians about a slanting axis through (2i, 0, 0), so that the
        // coordinates to format and parse differ from bar to bar.
        bar->transformBy(AcGeMatrix3d::rotation(i, {1, 2, 3}, {i * 2.0, 0, 0}));
    }
}

struct Times {
    double save;
    double open;
};

// The save must come first, since the opening reads the file it leaves. Braces guarantee that
// order: their initialisers are evaluated from left to right.
Times MeasureFrame(int members) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("frame.dxf");
    AcDbDatabase drawing;
    FillFrame(drawing, members);
    return {bench::Seconds([&] { drawing.dxfOut(path); }, kRepeats),
            bench::Seconds(
                [&] {
                    // A new database for each repeat, so that no run adds to the entities of the
                    // one before. Making and destroying it is part of the time.
                    AcDbDatabase read(false);
                    host::dxf::ReadDxfFile(read, path);
                },
                kRepeats)};
}

// Has a Python script write a drawing of the given kind and size, and answers its path. The file
// is named after the kind, so drawings of different kinds can share a folder.
QString ForeignDrawing(const QString& kind, int size, const QTemporaryDir& folder) {
    const QString path = folder.filePath(kind + ".dxf");
    QProcess python;
    python.start(PYTHON, {FOREIGN_DRAWINGS, kind, QString::number(size), path});
    // Waits without a time limit, as a large drawing may take longer than Qt's default. A script
    // that did not start also ends here, with what it printed as the error.
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        throw std::runtime_error(python.readAllStandardError().toStdString());
    return path;
}

// As the user saves: with a new preview, drawn while the rest is written.
void Save(AcDbDatabase& drawing, const QString& path) {
    const auto preview = [&] { host::StorePreview(drawing); };
    // A save that failed early would look fast, so the result is checked.
    if (drawing.dxfOut({.path = path, .drawing = true}, AcDb::kDHL_CURRENT, nullptr, preview) !=
        Acad::eOk)
        throw std::runtime_error("The drawing was not saved.");
}

// Times are in seconds, each the least of its runs.
struct ForeignTimes {
    double open, save, write, readFloor, writeFloor;
    double previewBytes;  // in the file
};

// The length of the preview's section as text in the file, group codes and line ends included, not
// the size of the decoded picture. Answers 0 if the file cannot be read or has no such section.
// The newlines on both sides keep the name from matching within a longer line.
double PreviewBytesIn(const QString& path) {
    const QByteArray bytes = support::ReadFile(path).value_or(QByteArray());
    const qsizetype start = bytes.indexOf("\nTHUMBNAILIMAGE\n");
    return start < 0 ? 0 : double(bytes.indexOf("ENDSEC", start) - start);
}

// The least time of `work` on the drawing as it was just opened, which is also timed.
double SecondsAfterOpening(const QString& path, double& open,
                           const std::function<void(AcDbDatabase&)>& work) {
    // Each run works on a drawing opened afresh, since `work` may change it, as storing a preview
    // does. `open` is only ever lowered, so the caller sets it high at first and can pass it to
    // several calls: two calls give the least of 2 * 3 = 6 openings. The drawing is destroyed at
    // the end of each pass, outside both timings.
    double least = std::numeric_limits<double>::max();
    for (int i = 0; i < kRepeats; ++i) {
        std::unique_ptr<AcDbDatabase> drawing;
        open = std::min(open, bench::Seconds([&] {
                            drawing = std::make_unique<AcDbDatabase>(false);
                            host::dxf::ReadDxfFile(*drawing, path);
                        }));
        least = std::min(least, bench::Seconds([&] { work(*drawing); }));
    }
    return least;
}

ForeignTimes MeasureForeign(const QString& path) {
    const QString copy = path + ".saved.dxf";
    // The largest number, because each opening takes the minimum with it.
    ForeignTimes times{.open = std::numeric_limits<double>::max()};
    times.save =
        SecondsAfterOpening(path, times.open, [&](AcDbDatabase& drawing) { Save(drawing, copy); });
    // Read now, because the plain write below replaces the same file with one made without a new
    // preview.
    times.previewBytes = PreviewBytesIn(copy);
    times.write =
        SecondsAfterOpening(path, times.open, [&](AcDbDatabase& drawing) { drawing.dxfOut(copy); });
    // Timed from outside, so that freeing the buffer counts as well; the seconds that the function
    // itself returns are not used.
    times.readFloor = bench::Seconds([&] { bench::ReadFloorSeconds(path); }, kRepeats);
    // Parsed before the clock starts, so that the floor of writing holds no reading.
    const bench::BareFile bare = bench::ReadBareFile(path);
    times.writeFloor = bench::Seconds([&] { bench::WriteFloorSeconds(bare, copy); }, kRepeats);
    return times;
}

// The seconds of one round of each, in the order of the rounds.
struct CommandRounds {
    // One entry per round. The peer's two stay empty in a build without dime, and ShowCommands()
    // then leaves its rows out.
    std::vector<double> open, save, readFloor, writeFloor, peerRead, peerWrite;
};

// Unlike bench::Median, this gives 0 for no values and the upper of the middle two for an even
// count: {1, 2, 3, 4} gives 3.
double Median(std::vector<double> seconds) {
    std::ranges::sort(seconds);
    return seconds.empty() ? 0 : seconds[seconds.size() / 2];
}

#ifdef DIME_RW
// Dime's reading and writing of the file, in a process of its own.
std::pair<double, double> PeerSeconds(const QString& path, const QString& written) {
    // The peer times itself, so starting its process is not counted. It prints, for example,
    // "1.250000 2.500000", which becomes {1.25, 2.5}.
    QProcess peer;
    peer.start(DIME_RW, {path, written});
    if (!peer.waitForFinished(-1) || peer.exitCode() != 0)
        throw std::runtime_error("dime could not read or write " + path.toStdString());
    const QStringList seconds = QString(peer.readAllStandardOutput()).split(' ');
    return {seconds.value(0).toDouble(), seconds.value(1).toDouble()};
}
#endif

// Rounds that alternate between the floor, the peer and our commands on the same file, so that
// a machine that others load at the same time weighs on each alike.
CommandRounds MeasureCommands(const QString& path, const QTemporaryDir& folder) {
    // An odd number, so that the median is a time that was measured.
    constexpr int kRounds = 5;
    const bench::BareFile bare = bench::ReadBareFile(path);
    const QString written = folder.filePath("written.dxf");
    // One host serves all rounds, so loading the program is in none of the times.
    bench::ScriptedHost host;
    CommandRounds rounds;
    for (int round = 0; round < kRounds; ++round) {
        rounds.readFloor.push_back(bench::ReadFloorSeconds(path));
        rounds.writeFloor.push_back(bench::WriteFloorSeconds(bare, written));
#ifdef DIME_RW
        const auto [peerRead, peerWrite] = PeerSeconds(path, written);
        rounds.peerRead.push_back(peerRead);
        rounds.peerWrite.push_back(peerWrite);
#endif
        // The floor and the peer wrote to this path too. SAVEAS must find it free, to write a new
        // file as it does in each round.
        QFile::remove(written);
        // Play() throws unless the expected text was printed, so a command that gave up adds no
        // time.
        rounds.open.push_back(host.Play("OPEN\n" + path + '\n', "Command:"));
        rounds.save.push_back(host.Play("SAVEAS\n" + written + '\n', "Saved"));
        // Closed outside the timings, so that drawings do not pile up from round to round.
        host.Play("CLOSE\n");
        QFile::remove(written);
    }
    return rounds;
}

void ShowCommands(const CommandRounds& rounds) {
    bench::Heading("OPEN and SAVE of circles, texts and inserts of another program: 200,000");
    const double open = Median(rounds.open);
    const double save = Median(rounds.save);
    // A limit of 5 allows five times the floor; the limits of 1 below ask to be no slower than the
    // peer.
    bench::RatioRow("OPEN, against reading its bytes and numbers", open, Median(rounds.readFloor),
                    5);
    if (!rounds.peerRead.empty())
        bench::RatioRow("OPEN, against dime's reading", open, Median(rounds.peerRead), 1);
    bench::RatioRow("SAVE with its preview, against writing its bytes and numbers", save,
                    Median(rounds.writeFloor), 3);
    if (!rounds.peerWrite.empty())
        bench::RatioRow("SAVE with its preview, against dime's writing", save,
                        Median(rounds.peerWrite), 1);
}

void MeasureForeignDrawings() {
    const QTemporaryDir folder;
    // The floor, the peer and the commands are measured in full before the first row is printed.
    ShowCommands(MeasureCommands(ForeignDrawing("inserts", kForeignEntities, folder), folder));
    const ForeignTimes large = MeasureForeign(ForeignDrawing("large", kForeignEntities, folder));
    const ForeignTimes nested = MeasureForeign(ForeignDrawing("nested", kNestingLevels, folder));
    bench::Heading("A plan of another program: 200,000 entities");
    bench::RatioRow("open, against reading its bytes and numbers", large.open, large.readFloor, 5);
    bench::RatioRow("write, against writing its bytes and numbers", large.write, large.writeFloor,
                    3);
    // Here the base is our own opening of the same drawing, not a floor.
    bench::RatioRow("save with a new preview, against opening it", large.save, large.open, 2);
    bench::Row("its preview in the file", large.previewBytes / kKilobyte, 64, "KB");
    bench::Heading("45 million copies of a line in nested blocks");
    bench::RatioRow("save with a new preview, against opening it", nested.save, nested.open, 2);
    bench::Row("its preview in the file", nested.previewBytes / kKilobyte, 64, "KB");
}

}  // namespace

// Ten times the bars may take 15 times as long: linear work gives about 10 and passes, while
// quadratic work would near 100. The rows for 2,000 bars are held to plain seconds instead.
void bench::Measure() {
    const Times small = MeasureFrame(2'000);
    const Times large = MeasureFrame(20'000);
    Heading("Drawing files");
    Row("save 2,000 extrusions", small.save, 0.3, "s");
    Row("open 2,000 extrusions", small.open, 0.3, "s");
    RatioRow("save 20,000 against 2,000", large.save, small.save, 15);
    RatioRow("open 20,000 against 2,000", large.open, small.open, 15);
    MeasureForeignDrawings();
}

/*
 * Plays whole command scripts through a frame session and checks the sheets, tags and cutting
 * files that come out. A test places frames, panels, shelves or bars, runs KVRODGEN through
 * Generate, and then reads the paper space of the sheets it names. Order matters: KVROPTAG and
 * PNLDXFOUT refuse to work until KVROBOM has run, and KVROTAG needs a paper space layout to be
 * current. Cutting files are judged from outside, by running Python with ezdxf on what was saved.
 */
#include <gmock/gmock.h>

#include "host/drawing/entities/dimension.h"
#include "host/drawing/entities/line.h"
#include "host/drawing/entities/mtext.h"
#include "host/drawing/entities/viewport.h"
#include "kelvaro/bom/custom_parts.h"
#include "kelvaro/bom/sheets/generated_graphics.h"
#include "kelvaro/bom/sheets/sheet_ink.h"
#include "kelvaro/bom/template_layouts.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/panel_record.h"
#include "tests/harness/frame_session.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using V = AcGeVector3d;

class Sheets : public harness::FrameSession {
protected:
    // dialogLines go in just before the click on OK, so a caller must end them with a newline, or
    // the last one would run into "!click OK".
    void Generate(const QString& dialogLines = {}) {
        // The post-increment makes the first run see 0 and later runs see 1 or more. From the
        // second run on the command finds earlier drawings and asks about them first, and an
        // unanswered question would throw the rest of the script out of step.
        Play(QString("KVRODGEN\n") + (m_generated++ ? "!click Yes\n" : "") + dialogLines +
             "!click OK\n!click No");
    }

    // What the sheet's dimensions and notes read.
    static QStringList Texts(const QString& sheet) {
        QStringList texts;
        for (const AcDbObjectId id : EntityIds(SheetSpace(sheet))) {
            // An entity is a dimension or an MText but not both, so it adds at most one text, in
            // the order in which the sheet holds its entities.
            if (const auto dimension = OpenForRead<AcDbDimension>(id))
                texts << dimension->shownText();
            if (const auto note = OpenForRead<AcDbMText>(id)) texts << note->contents();
        }
        return texts;
    }

    // How many of the sheet's texts are overprinted, struck through or off the sheet.
    static int SpoiltTexts(const QString& sheet) {
        SheetInk ink;
        int count = 0;
        for (const AcDbObjectId id : EntityIds(SheetSpace(sheet))) {
            // What the template or the user drew carries no such key and is left out, both as a
            // text to be judged and as ink that could spoil one.
            if (!EntityXData(id).HasKey(key::kGenerated)) continue;
            // Measured before the entity's own ink is added, since a figure always collides with
            // itself. Each one is therefore compared with those drawn earlier, and an overlapping
            // pair counts from its later member.
            count += ink.Spoilt(SheetInk(*OpenForRead<AcDbEntity>(id)));
            ink.Add(*OpenForRead<AcDbEntity>(id));
        }
        return count;
    }

    static void Set(AcDbObjectId id, const QString& key, double value) {
        EntityXData xdata(id);
        xdata.SetReal(key, kXdReal, value);
        xdata.Save();
    }

    // Counts the runs within one test. The fixture is built anew for each test, so it starts from
    // 0 with a drawing that has no generated sheets.
    int m_generated = 0;
};

TEST_F(Sheets, ViewsShareAScaleAndAreMadeAnewEachTime) {
    PlaceFrame(kSquare, 17, 37);
    Generate("!set Customer ACME\n");
    Generate();
    std::vector<double> heights;
    for (const AcDbObjectId id : EntityIds(SheetSpace("4 View")))
        if (const auto view = OpenForRead<AcDbViewport>(id); view && view->hidesLines())
            heights.push_back(view->viewHeight());
    // Exactly four views may match, so a second run that added views to the old ones instead of
    // replacing them would give eight. The first three must share a height of 56; the last may
    // have its own.
    EXPECT_THAT(heights, ElementsAre(56, 56, 56, testing::_));
    // The customer was entered in the first run only, so it has to survive the remaking of the
    // sheets.
    EXPECT_EQ(GetTitleAttribute("CUSTOMER", SheetSpace("Tag_SE ISO")), "ACME");
    EXPECT_EQ(Drawing().layoutManager()->findActiveLayout(), "4 View");
}

TEST_F(Sheets, CancellingTheInformationForNewDrawingsKeepsTheOldOnes) {
    PlaceFrame(kSquare, 17, 37);
    Generate();
    const std::size_t drawn = EntityIds(SheetSpace("4 View")).size();
    // Both ways out come after the Yes to replacing the drawings, so that answer alone must not
    // erase anything.
    for (const char* gesture : {"!click Cancel", "!esc"}) {
        Play(QString("KVRODGEN\n!click Yes\n") + gesture);
        EXPECT_EQ(EntityIds(SheetSpace("4 View")).size(), drawn) << gesture;
    }
}

TEST_F(Sheets, MachinedPanelsAreDimensionedAndCutFromTheirOwnCorner) {
    // The frame is turned about a skew axis, so sizes taken along the world axes instead of in the
    // panel's own plane would come out wrong.
    const Frame frame = PlaceFrame(kSquare, 20, 30, AcGeMatrix3d::rotation(1, {1, 2, 3}));
    CutHole(frame, PlacePanel(frame), 3, 2);
    PlaceShelf(PlaceFrame(kSquare, 33, 21, AcGeMatrix3d::rotation(0.5, V::kZAxis, {200, 0, 0})));
    Generate();
    // The panel reaches 0.4 beyond the frame's measure on each side: 20 + 2 × 0.4 = 20.8 and 30 +
    // 2 × 0.4 = 30.8. The hole at 3, 2 is measured from the panel's corner, hence 3.4 and 2.4.
    EXPECT_THAT(Texts("P1"), IsSupersetOf({"30.800", "20.800", "2.400", "3.400"}));
    EXPECT_THAT(Texts("P2"), IsSupersetOf({"36.000", "24.000", "0.750", "18.000",
                                           "Countersunk Hole in Shelf (4) Places"}));
    Generate("!click Metric\n");
    // The same shelf in millimetres: 36 × 25.4 = 914.4 and 24 × 25.4 = 609.6.
    EXPECT_THAT(Texts("P2"), IsSupersetOf({"914.4", "609.6"}));

    // Saving comes first, as the cutting files take their names from the drawing's. The export is
    // still refused, because no bill has been made yet.
    EXPECT_TRUE(Play("SAVEAS\nguard.dxf\nPNLDXFOUT").contains("[Unable to Export]"));
    EXPECT_TRUE(Play("KVROBOM\n!click OK\nPNLDXFOUT\nSAVE").contains("Exported 2 Panels."));
    EXPECT_EQ(GetTitleAttribute("TAG", SheetSpace("P1")),
              QString::number(PanelRecord(Entities(key::kExtThickness).at(0)).PanelTag));
    const auto read = harness::RunPython(R"(
import ezdxf, glob
assert not ezdxf.readfile("guard.dxf").audit().errors
for path in sorted(glob.glob("guard-*.dxf")):
    drawing = ezdxf.readfile(path)
    xs, ys, _ = zip(*drawing.query("POLYLINE")[0].points())
    size = sorted(round(max(c) - min(c), 6) for c in (xs, ys))
    print(drawing.dxfversion, size, len(xs), [c.dxf.radius for c in drawing.query("CIRCLE")])
)");
    // Python's error output is joined on, so a failed assertion in the script shows up here. The
    // two sizes are sorted, which makes the result independent of how a panel lies in its file.
    EXPECT_EQ(read.out + read.err,
              "AC1009 [20.8, 30.8] 4 [0.5]\nAC1009 [24.0, 36.0] 4 [0.01, 0.01, 0.01, 0.01]\n");
}

TEST_F(Sheets, AFileThatCannotBeWrittenIsNotCounted) {
    PlacePanel(PlaceFrame(kSquare, 20, 30));
    Play("KVROBOM\n!click OK\nSAVEAS\nf.dxf");
    // A folder that already has the cutting file's name makes the write fail.
    QDir().mkdir(QString("f-%1.dxf").arg(PanelRecord(Entities(key::kExtThickness)[0]).PanelTag));
    EXPECT_TRUE(TryPlay("PNLDXFOUT").contains("Cannot write"));
    EXPECT_TRUE(Output().contains("[Unable to Export] Exported 0 Panels.\nCannot write"));
}

TEST_F(Sheets, AScriptNamesEveryCuttingFileThatWasNotWritten) {
    PlacePanel(PlaceFrame(kSquare, 20, 30));
    // The second panel differs in size, so that it gets a tag, and thereby a file, of its own.
    PlacePanel(PlaceFrame(kSquare, 23, 29, AcGeMatrix3d::translation({0, 0, 10})));
    Play("KVROBOM\n!click OK\nSAVEAS\nf.dxf");
    QStringList names;
    for (const AcDbObjectId panel : Entities(key::kExtThickness))
        names << QString("f-%1.dxf").arg(PanelRecord(panel).PanelTag);
    names.removeDuplicates();
    // Two panels sharing a tag would leave one name, and the test would no longer show that
    // several failures are all reported.
    ASSERT_EQ(names.size(), 2);
    for (const QString& name : names) QDir().mkdir(name);
    const QString failure = TryPlay("PNLDXFOUT");
    for (const QString& name : names)
        EXPECT_TRUE(failure.contains(Path(name))) << failure.toStdString();
}

// Only a file that the export wrote is replaced; any other of that name, in any case, stays.
TEST_F(Sheets, ACuttingFileReplacesOnlyAnEarlierCuttingFile) {
    PlacePanel(PlaceFrame(kSquare, 20, 30));
    Play("KVROBOM\n!click OK\nSAVEAS\nf.dxf");
    const QString name =
        QString("f-%1.dxf").arg(PanelRecord(Entities(key::kExtThickness)[0]).PanelTag);
    ASSERT_TRUE(QFile::copy("f.dxf", name));  // the user's own drawing of that name
    const QByteArray usersOwn = harness::ReadFile(name);
    for (const QString& taken : {name, name.toUpper()}) {
        // The first pass leaves the file under its own name; the second puts it in capitals, to
        // show that a name differing only in case is respected too.
        QFile::rename(QFile::exists(name) ? name : name.toUpper(), taken);
        EXPECT_TRUE(TryPlay("PNLDXFOUT").contains(Path(taken)));
        EXPECT_EQ(Output(), "Command: PNLDXFOUT\n[Unable to Export] Exported 0 Panels.\n\"" +
                                Path(taken) +
                                "\" was left as it is: it is not a cutting file that "
                                "this command wrote. Move or rename it, and export "
                                "again.\n");
        EXPECT_EQ(harness::ReadFile(taken), usersOwn);
    }
    // The loop left the file in capitals, and it must go before the export can write.
    QFile::remove(name.toUpper());
    // The first run writes to a free name, the second over the file of the first, which is the
    // replacement that is allowed.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(Play("PNLDXFOUT"), "Command: PNLDXFOUT\nWrote " + Path(name) +
                                         "\n[Export Completed!] Exported 1 Panels.\n");
    // 999 is the DXF group code for a comment, so the file can say who wrote it without changing
    // the drawing.
    EXPECT_TRUE(harness::ReadFile(name).startsWith("999\nPanel cutting file written by Kelvaro\n"));
}

TEST_F(Sheets, AMiterGetsASheetUntilItIsGone) {
    const AcDbObjectId bar = PlaceBar(kOblong, {}, V::kXAxis, 24);
    Set(bar, key::kMiter1, 30);
    Set(bar, key::kMiter2, 45);
    Generate();
    // The saw figure is the complement of the miter: 90 - 30 = 60 for the first end, 90 - 45 = 45
    // for the second.
    EXPECT_THAT(Texts("S1"),
                ElementsAre("24.000", "3.000", "30°", "60° - For Saw", "45°", "45° - For Saw"));
    EXPECT_EQ(EntityXData(bar).GetString(key::kSheet), "S1");

    CloneSheets("P1", "P", 7, 7);
    // With both miters gone the bar needs no sheet, so the next run has to drop S1 and also the
    // bar's record of it.
    EntityXData(bar).RemoveKeys({key::kMiter1, key::kMiter2});
    Generate();
    EXPECT_TRUE(SheetSpace("S1").isNull() && SheetSpace("P7").isNull());
    EXPECT_FALSE(EntityXData(bar).HasKey(key::kSheet));
}

// The generator makes its own sheets anew and no other, whatever their names. Those of an earlier
// build, which carry no mark, are known by what it drew on them.
TEST_F(Sheets, TheUsersSheetsStayWhateverTheirNames) {
    for (const auto& [y, angle] : {std::pair{0, 30}, {10, 45}})
        Set(PlaceBar(kOblong, {0, double(y), 0}, V::kXAxis, 24), key::kMiter1, angle);
    for (const char* number : {"C-1", "C-2"}) {
        CustomPart part;
        part.custNo = number;
        part.qty = 1;
        ASSERT_TRUE(SaveCustomPart(part));
    }
    auto& layouts = *Drawing().layoutManager();
    // The list mixes numbers that the generator would want itself (S1, CM3), a lower-case prefix
    // (p12) and names that merely begin like a numbered sheet (Pump, P2a).
    const QStringList users{"P5", "S1", "S4", "CM3", "p12", "Pump", "P2a"};
    for (const QString& name : users) layouts.createLayout(name);
    layouts.cloneLayout(layouts.findLayoutNamed("P1"), "S7");
    // A generated line on an unmarked sheet is the trace of an earlier build. S7 is thus the
    // generator's own and is gone after the next run.
    AddGenerated(SheetSpace("S7"), Drawing().layerZero(), std::make_unique<AcDbLine>());
    layouts.cloneLayout(layouts.findLayoutNamed("CM1"), "CM2");
    SetTitleAttribute("C-2", "CUSTOM", SheetSpace("CM2"));

    const auto sheets = [] {
        QStringList names =
            NumberedSheets("P", 1) + NumberedSheets("S", 1) + NumberedSheets("CM", 1);
        names.sort(Qt::CaseInsensitive);
        return names.join(' ');
    };
    // The two mitered bars step round the user's S1 and S4 and take S2 and S3. Pump and P2a do not
    // count as numbered, and the caseless sort puts p12 between P1 and P5.
    const QString made = "CM1 CM2 CM3 P1 p12 P5 S1 S2 S3 S4";
    for (int run = 0; run < 2; ++run) {
        Generate();
        EXPECT_EQ(sheets(), made);
        for (const char* kept : {"P5", "p12", "S1", "S4", "CM3"})
            EXPECT_TRUE(Output().contains(QString("The sheet \"%1\" was kept").arg(kept)))
                << Output().toStdString();
        for (const QString& name : users)
            EXPECT_FALSE(IsGeneratedSheet(name)) << name.toStdString();
        EXPECT_EQ(GetTitleAttribute("CUSTOM", SheetSpace("CM2")), "C-2");
        EXPECT_FALSE(Texts("S3").isEmpty());
        // The second pass works on sheets read back from DXF, so the marks must outlive saving and
        // reopening.
        Play("SAVEAS\nsheets.dxf\nCLOSE\nOPEN\nsheets.dxf\n");
        EXPECT_TRUE(IsGeneratedSheet("S3") && IsGeneratedSheet("CM2"));
    }
}

TEST_F(Sheets, CrowdedFiguresKeepClearOfEachOther) {
    const Frame frame = PlaceFrame(kSquare, 20, 30);
    const AcDbObjectId panel = PlacePanel(frame);
    // Three holes lie close together, two sharing each coordinate, and the fourth sits near the
    // opposite corner, which crowds the dimension lines.
    for (const auto& [x, y] : {std::pair{3, 2}, {3, 4}, {5, 2}, {18, 28}})
        CutHole(frame, panel, x, y);
    Miter(PlaceBar(kOblong, {0, 100, 0}, V::kXAxis, 24), 30, 15, "Top", "!click Parallel");
    Miter(PlaceBar(kOblong, {0, 110, 0}, V::kXAxis, 7), 45, 45, "Top", "!click Perpendicular");
    Miter(PlaceBar(kOblong, {0, 120, 0}, V::kXAxis, 4), 10);
    Generate();
    for (const char* sheet : {"P1", "S1", "S2", "S3"}) {
        // A blank sheet would have no spoilt texts either, and would pass the next check for
        // nothing.
        EXPECT_FALSE(Texts(sheet).isEmpty()) << sheet;
        EXPECT_EQ(SpoiltTexts(sheet), 0) << sheet;
    }
    // Proves that the measure can fail: a figure laid over itself must count as spoilt, or the
    // zeros above would mean nothing.
    const SheetInk figure(*OpenForRead<AcDbDimension>(EntityIds(SheetSpace("S3")).back()));
    EXPECT_GT(figure.Spoilt(figure), 0);
}

TEST_F(Sheets, TagsLastUntilTheirGroupsChange) {
    const Frame frame = PlaceFrame(kSquare, 20, 30);
    EXPECT_TRUE(Play("KVROTAG").contains("only available in Paperspace"));
    Generate();
    const auto tag = [](AcDbObjectId id) { return EntityXData(id).GetString(key::kTag).value(); };
    Play("LAYOUT\nTag_2 View\nKVROTAG\n\n2,2\n3,3");
    // One tag serves the top and bottom as equal members of a group, while the left one still has
    // an empty tag.
    EXPECT_EQ(tag(frame.left) + '/' + tag(frame.bottom) + '/' + tag(frame.top), "/2/2");
    EXPECT_THAT(Texts("Tag_2 View"), ElementsAre("2"));

    // A new length parts the top from the bottom, so the number they shared no longer holds and
    // its text has to leave the sheet.
    Set(frame.top, key::kExtLen, 50);
    EXPECT_TRUE(Play("KVROTAG\n4,4\n5,5\n\n!esc").contains("[Tag Errors]"));
    EXPECT_EQ(tag(frame.top) + '/' + tag(frame.bottom), "1/");
    EXPECT_THAT(Texts("Tag_2 View"), ElementsAre("1"));
    // Escape breaks the command off midway, and the bottom member must still end up in its layer's
    // colour.
    EXPECT_EQ(OpenForRead<AcDbEntity>(frame.bottom)->colorIndex(), kColorByLayer);
}

TEST_F(Sheets, TagsTakeTheUnitsOfTheDrawingsAndNotThoseOfTheLastBill) {
    PlaceFrame(kSquare, 20, 30);
    Generate("!click Metric\n");
    // The bill is made in English units after the metric drawings, so the two settings disagree
    // when the tag is placed.
    Play("KVROBOM\n!click English\n!click OK\nLAYOUT\nTag_2 View\nKVROTAG\n\n2,2\n3,3\n");
    Play("SAVEAS\ntagged.dxf");
    const auto read = harness::RunPython(R"(
import ezdxf
layout = ezdxf.readfile("tagged.dxf").layouts.get("Tag_2 View")
print([leader.dxf.dimstyle for leader in layout.query("LEADER")])
)");
    EXPECT_EQ(read.out + read.err, "['Standard-Metric']\n");
}

TEST_F(Sheets, APanelIsTaggedWithItsItemNumber) {
    const AcDbObjectId panel = PlacePanel(PlaceFrame(kSquare, 20, 30));
    Generate();
    EXPECT_TRUE(Play("KVROPTAG").contains("A BOM must be generated"));
    Play("KVROBOM\n!click OK\nLAYOUT\nTag_SE ISO\nKVROPTAG\n4,4\n5,5");
    // Read after KVROBOM, since the item number comes from the bill.
    const PanelRecord record(panel);
    EXPECT_THAT(Texts("Tag_SE ISO"), ElementsAre(QString::number(record.PanelTag)));
    // The mark of a tagged panel is kept on its hatch, not on the panel itself.
    EXPECT_TRUE(EntityXData(record.HatchId).HasKey(key::kPTag));
}

}  // namespace
}  // namespace kelvaro

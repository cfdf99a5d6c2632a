// Plays the examples with the real program, and checks their orders against figures that were
// worked out by hand from the catalogue. Other programs read the files.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/harness/files.h"

namespace {

// Prints the workbook's lines in sorted order, its total, and the cutting files.
const char* const kReadOrder = R"py(
import ezdxf, glob, openpyxl, os, re, sys
os.chdir(sys.argv[1])
name = sys.argv[2]
rows = [r for r in openpyxl.load_workbook(name + ".xlsx").active.values if r[1]]
for r in sorted(rows, key=lambda r: (r[1], r[3] or 0, r[4] or 0, r[2])):
    size = sorted(s for s in r[3:5] if s)
    print(r[2], r[1], *("%g" % s for s in size))
total = sum(r[11] for r in rows)
print("total %.3f" % total)

drawing = ezdxf.readfile(name + ".dxf")
audit = drawing.audit()
assert not audit.errors and not audit.fixes
texts = [t.dxf.text for sheet in drawing.layouts for t in sheet.query("TEXT")]
kit = [float(t.split("$")[1]) for t in texts if t.startswith("Total Sale Kit Form (List)")]
assert len(kit) == 1 and abs(kit[0] - total) < 0.0051, kit
print(*(n for n in drawing.layout_names_in_taborder() if re.fullmatch(r"[PS]\d", n)),
      len(drawing.layout("Tag_SE ISO").query("LEADER")), "tags")

for path in sorted(glob.glob(name + "-*.dxf")):
    panel = ezdxf.readfile(path)
    xs, ys, _ = zip(*panel.query("POLYLINE")[0].points())
    size = sorted(round(max(c) - min(c), 6) for c in (xs, ys))
    print(size, len(xs), "corners", len(panel.query("CIRCLE")), "holes")
)py";

// Played twice in the same folder, as people do: the second run replaces what the first wrote.
QString Order(const QString& example, const QString& name) {
    const QTemporaryDir folder;
    harness::ProgramResult played;
    for (int run = 0; run < 2; ++run) {
        played = harness::RunProgram(harness::AppPath("kelvaro"),
                                     {"--script", harness::SourcePath("examples/" + example)},
                                     folder.path());
        EXPECT_EQ(played.status, 0) << played.err.toStdString();
    }
    EXPECT_TRUE(played.out.contains("Found 0 conflict(s)."));
    EXPECT_TRUE(played.out.contains("[No Errors Found]"));
    const auto read = harness::RunPython(kReadOrder, {folder.path(), name});
    return '\n' + read.out + read.err;
}

// Bars 76.80, saw cuts 24.00, taps 26.40, access holes 15.20, counterbores 20.80, end fasteners
// 12.80, anchors 27.20, feet 25.60. The shelf: 8 square feet 41.60, its cut 12.00, notches 18.00,
// holes 11.40, screws and nuts 3.96. The top: 11.25 square feet 219.375, cut 38.00, brackets 25.80.
TEST(Examples, Workbench) {
    EXPECT_EQ(Order("workbench.scr", "workbench").toStdString(), R"(
6 13KT5548
12 13RB2001
1 13RB2411
1 13RB2415
4 13RB2426
6 13RB2429
1 13SH7303 24 48
1 13TT7401 30 54
6 13VD6229
4 15KT5101
2 15LT1515 21
2 15LT1515 21
4 15LT1515 30
2 15LT1515 45
2 15LT1515 45
12 15RB2101
8 15RB2201
8 15RB2301
8 15VD6101
6 15VD6630
8 15VD6951
total 598.935
P1 5 tags
[24.0, 48.0] 12 corners 6 holes
[30.0, 54.0] 4 corners 0 holes
)");
}

// Bars 51.60, saw cuts 16.00, taps 17.60, access holes 15.20, end fasteners 12.80, the miter 6.50,
// notches 20.00. The panel: 10 square feet 96.00, its cut 8.00, the hole 4.00, 141.2 inches of
// gasket 8.40. The mesh: 39.00, its cut 10.00, retainers 15.20 and their screws and nuts 5.12.
TEST(Examples, MachineGuard) {
    EXPECT_EQ(Order("machine_guard.scr", "guard").toStdString(), R"(
1 13PN7101 24.8 45.8
1 13PN7201 24.8 45.8
8 13RB2001
1 13RB2410
1 13RB2412
1 13RB2424
8 13VD6423
12 15KT5502
8 15KT5837
1 15LT1515 18
4 15LT1515 24
1 15LT1515 48
2 15LT1515 48
8 15RB2101
8 15RB2201
8 15RB2430
1 15RB2501
8 15VD6101
8 15VD6605
total 325.420
P1 P2 S1 4 tags
[24.8, 45.8] 12 corners 0 holes
[24.8, 45.8] 12 corners 1 holes
)");
}

}  // namespace

// Drawings that other programs made come back whole through OPEN and SAVEAS, as ezdxf sees them,
// and what we saved comes back in the same bytes, preview and all, when it is opened and saved
// again. Each drawing in drawings/ is small and shows one form that was once lost.

#include <QDir>

#include "dxf_fixture.h"

namespace {

class WholeDrawings : public Dxf {
protected:
    // Opens `from` in the program and saves it as `to`, which a script may not replace.
    void SaveThrough(const QString& from, const QString& to) const {
        QFile::remove(to);
        harness::WriteFile(Path("save.scr"), ("OPEN\n" + from + "\nSAVEAS\n" + to + "\n").toUtf8());
        const auto result = harness::RunProgram(harness::AppPath("kelvaro"),
                                                {"--script", Path("save.scr")}, Path("."));
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
    }

    // What compare_drawings.py finds lost; empty when nothing is.
    static QString Losses(const QString& before, const QString& after) {
        const auto result = harness::RunPython(
            "import runpy, sys\nsys.argv = sys.argv[1:]\nrunpy.run_path(sys.argv[0], "
            "run_name='__main__')",
            {harness::SourcePath("tests/dxf/compare_drawings.py"), before, after});
        return result.status == 0 ? QString() : result.out + result.err;
    }
};

TEST_F(WholeDrawings, ComeBackWithTheirHandlesAndStayTheSame) {
    const QDir drawings(harness::SourcePath("tests/dxf/drawings"));
    const QStringList names = drawings.entryList({"*.dxf"});
    ASSERT_FALSE(names.empty());
    for (const QString& name : names) {
        SaveThrough(drawings.filePath(name), Path("once.dxf"));
        EXPECT_EQ(Losses(drawings.filePath(name), Path("once.dxf")), "") << name.toStdString();
        SaveThrough(Path("once.dxf"), Path("twice.dxf"));
        EXPECT_EQ(Losses(Path("once.dxf"), Path("twice.dxf")), "") << name.toStdString();
        EXPECT_TRUE(harness::ReadFile(Path("once.dxf")) == harness::ReadFile(Path("twice.dxf")))
            << name.toStdString() << " is saved differently the second time";
    }
}

// Our own drawings, with their solids, whose blocks exist only in the file: an unchanged drawing
// keeps its handles, its extents and every other byte however often it is opened and saved.
TEST_F(WholeDrawings, OfOursStayTheSameFromTheFirstSave) {
    const struct {
        const char* name;
        QByteArray script;
    } drawings[] = {
        {"workbench.dxf", harness::ReadFile(harness::SourcePath("examples/workbench.scr"))},
        // A profile at a slant to every axis, whose reference has a normal of its own, and a
        // block turned in that slanted coordinate system, which is current when it is saved.
        {"tilted.dxf",
         "SETVAR\nEXPERT\n2\nUCS\nX\n33\nUCS\nY\n21\nOVSTOWBAY\n"
         "!select \"15 Series Profiles\"\n!select 15LT1515\n"
         "!set \"Multiple Insert\" off\n!click Run\n1.3,2.7,3.1\n17\n30\n"
         "SAVEAS\npiece.dxf\nINSERT\npiece.dxf\n5.3,-2.9,7.1\n1\n\n17\nSAVEAS\ntilted.dxf\n"},
    };
    for (const auto& [name, script] : drawings) {
        harness::WriteFile(Path("make.scr"), script);
        const auto made = harness::RunProgram(harness::AppPath("kelvaro"),
                                              {"--script", Path("make.scr")}, Path("."));
        ASSERT_EQ(made.status, 0) << made.err.toStdString();
        const QByteArray first = harness::ReadFile(Path(name));
        ASSERT_FALSE(first.isEmpty()) << name;
        SaveThrough(Path(name), Path("once.dxf"));
        SaveThrough(Path("once.dxf"), Path("twice.dxf"));
        EXPECT_TRUE(first == harness::ReadFile(Path("once.dxf")))
            << name << " changed when saved again";
        EXPECT_TRUE(first == harness::ReadFile(Path("twice.dxf")))
            << name << " changed when saved twice";
    }
}

}  // namespace

// The real program where it is not at home: a full disk, another folder, another locale.

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/harness/files.h"

namespace harness {
namespace {

class Surroundings : public testing::Test {
protected:
    // In the commands, $1 is the built product's folder and $2 the workbench's script.
    ProgramResult Shell(const QString& commands) {
        return RunProgram("bash",
                          {"-c", "export XDG_CONFIG_HOME=$PWD/settings; " + commands, "bash",
                           AppPath(), SourcePath("examples/workbench.scr")},
                          m_folder.path());
    }

    QString Path(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};

// Past a limit on the size of files a write fails, and unless that is ignored the program is
// killed.
TEST_F(Surroundings, AFullDiskOrAKillDuringASaveLeavesTheOldFile) {
    ASSERT_EQ(Shell(R"("$1/kelvaro" --script "$2")").status, 0);
    const std::pair<QString, QByteArray> saves[]{
        {"workbench.dxf", "ERASE\nL\n\nSAVE\n"},
        {"workbench.xlsx", "KVROBOMEXPORT\nworkbench.xlsx\n"},
    };
    for (const auto& [file, script] : saves) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray before = ReadFile(Path(file));
        WriteFile(Path("save.scr"), "LAYOUT\nModel\n" + script);
        const QString run = R"(ulimit -c 0 -f 4; "$1/kelvaro" --script save.scr workbench.dxf)";

        const QStringList files = QDir(Path("")).entryList(QDir::Files | QDir::Hidden);
        const ProgramResult full = Shell("trap '' XFSZ; " + run);
        EXPECT_TRUE(full.status == 1 || full.out.contains("[Export Error]"))
            << full.out.toStdString();
        EXPECT_EQ(QDir(Path("")).entryList(QDir::Files | QDir::Hidden), files);
        EXPECT_TRUE(ReadFile(Path(file)) == before);

        EXPECT_EQ(Shell(run + "; kill -l $?").out.right(5), "XFSZ\n");
        EXPECT_TRUE(ReadFile(Path(file)) == before);
    }
}

// The block library's set lies beside the program: its description (9 KB) is written first, then
// its cache (260 KB), and the limits fall into each of them.
TEST_F(Surroundings, AFullDiskOrAKillDuringASaveLeavesTheOldLibrarySet) {
    ASSERT_EQ(Shell(R"(cp -r "$1" app)").status, 0);
    WriteFile(Path("rename.scr"),
              "OVSTOWBAY\n!click Libraries\n!select \"End Taps\"\n!click \"Reload Library\"\n"
              "!set Name Threads\n!key Return\n!esc\n");
    const QStringList files = QDir(Path("app")).entryList(QDir::Files | QDir::Hidden);
    const QByteArray description = ReadFile(Path("app/Orvanta.xml"));
    const QByteArray cache = ReadFile(Path("app/Orvanta.dat"));
    for (const int kilobytes : {4, 64}) {
        SCOPED_TRACE(kilobytes);
        const QString run =
            QString("ulimit -c 0 -f %1; app/kelvaro --script rename.scr").arg(kilobytes);
        const ProgramResult full = Shell("trap '' XFSZ; " + run);
        EXPECT_TRUE(full.out.contains("[Stowbay] Cannot write")) << full.out.toStdString();
        EXPECT_EQ(Shell(run + "; kill -l $?").out.right(5), "XFSZ\n");
        EXPECT_EQ(QDir(Path("app")).entryList(QDir::Files | QDir::Hidden), files);
        EXPECT_TRUE(ReadFile(Path("app/Orvanta.xml")) == description);
        EXPECT_TRUE(ReadFile(Path("app/Orvanta.dat")) == cache);
    }
    // Without a limit the set is read whole, and the same change is kept.
    ASSERT_EQ(Shell("app/kelvaro --script rename.scr").status, 0);
    EXPECT_EQ(QDir(Path("app")).entryList(QDir::Files | QDir::Hidden), files);
    EXPECT_TRUE(ReadFile(Path("app/Orvanta.xml")).contains("<Name>Threads</Name>"));
    EXPECT_FALSE(ReadFile(Path("app/Orvanta.dat")) == cache);
}

TEST_F(Surroundings, ACopyInAnyFolderGivesTheSameOrderUnderADecimalComma) {
    const ProgramResult played = Shell(R"sh(
        set -e
        cp -r "$1" "Größe ½ 机架"
        localedef -i de_DE -f UTF-8 ./de_DE.UTF-8
        export LOCPATH=$PWD LC_ALL=de_DE.UTF-8
        test "$(locale decimal_point)" = ,
        "Größe ½ 机架/kelvaro" --script "$2")sh");
    ASSERT_EQ(played.status, 0) << played.err.toStdString();
    EXPECT_TRUE(ReadFile(Path("workbench.dxf")).contains("Total Sale Kit Form (List): $598.94"));
    const ProgramResult read = RunPython(
        "import openpyxl, sys\n"
        "rows = openpyxl.load_workbook(sys.argv[1]).active.values\n"
        "print('%.3f' % sum(r[11] for r in rows if r[1]))",
        {Path("workbench.xlsx")});
    EXPECT_EQ(read.out + read.err, "598.935\n");
}

}  // namespace
}  // namespace harness

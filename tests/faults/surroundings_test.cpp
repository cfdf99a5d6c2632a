// The real program where it is not at home: a full disk, another folder, another locale.

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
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

    // Those of the working folder, and all in the folder "tmp".
    QStringList Files() const {
        QStringList files = QDir(Path("")).entryList(QDir::Files | QDir::Hidden);
        QDirIterator left(Path("tmp"), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (left.hasNext()) files << QDir(Path("")).relativeFilePath(left.next());
        return files;
    }

private:
    QTemporaryDir m_folder;
};

// Past a limit on the size of files a write fails, and unless that is ignored the program is
// killed. What a killed run leaves goes at the next save.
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
        const QString save =
            R"(export TMPDIR=$PWD/tmp; mkdir -p tmp; "$1/kelvaro" --script save.scr workbench.dxf)";
        const QString run = "ulimit -c 0 -f 4; " + save;

        const QStringList files = Files();
        const ProgramResult full = Shell("trap '' XFSZ; " + run);
        // The script fails, and says why and where.
        EXPECT_EQ(full.status, 1) << full.out.toStdString();
        EXPECT_TRUE(full.err.contains("File too large.")) << full.err.toStdString();
        EXPECT_FALSE(full.err.contains("Zip generic error")) << full.err.toStdString();
        EXPECT_EQ(Files(), files);
        EXPECT_TRUE(ReadFile(Path(file)) == before);

        EXPECT_EQ(Shell(run + "; kill -l $?").out.right(5), "XFSZ\n");
        EXPECT_TRUE(ReadFile(Path(file)) == before);
        ASSERT_EQ(Shell(save).status, 0);
        EXPECT_EQ(Files(), files);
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

// The program keeps its preferences and its block library's set in its own folder. There each
// change that cannot be kept says so, and what was kept before stays as it was.
TEST_F(Surroundings, AReadOnlyCopySaysWhatItCannotKeepAndLosesNothing) {
    WriteFile(Path("keep.scr"), R"(KVROPREFS
!set "Hidden Lines/Layer Name" DASHES
!click OK
!expect "Hidden Lines"
!click Cancel
KVROPREFS
!click Change...
../read only/Kelvaro.lin
!click Cancel
OVSTOWBAY
!click Libraries
!expect "will be lost on closing"
!click "Add Library Set"
!set Name More
!set File more
!click OK
!expect "is read-only, so no library set can be saved there"
!click Cancel
!select "End Taps"
!set Name Threads
!key Return
!esc
)");
    const ProgramResult played = Shell(R"sh(
        set -e
        chmod o+x "$TMPDIR/.." "$TMPDIR" .
        export TMPDIR=$PWD/work
        cp -r "$1" "read only"
        chmod -R a-w "read only"
        mkdir -m 777 work settings
        cp "$2" work
        # Root may write anywhere, nobody may not.
        as=; [ "$(id -u)" != 0 ] || as="setpriv --reuid=nobody --regid=nogroup --clear-groups"
        ! $as touch "read only/probe" 2>/dev/null
        cd work
        $as "../read only/kelvaro" --script workbench.scr
        $as "../read only/kelvaro" --script ../keep.scr workbench.dxf)sh");
    const ProgramResult compared = Shell(R"(diff -r "$1" "read only"; chmod -R u+w "read only")");
    ASSERT_EQ(played.status, 0) << (played.out + played.err).toStdString();
    EXPECT_EQ(compared.out, "");

    const QString preferences =
        "[Preferences Not Saved] The preferences could not be saved. They are kept in the "
        "program's folder, which must be writable.\nCannot write \"" +
        Path("read only/Kelvaro.ini") + '"';
    EXPECT_EQ(played.out.count(preferences), 2) << played.out.toStdString();
    EXPECT_TRUE(played.out.contains(
        "[Stowbay] The changes to the library set \"Orvanta\" were not saved. The folder \"" +
        Path("read only/") + "\" is read-only"))
        << played.out.toStdString();
    EXPECT_TRUE(
        ReadFile(Path("work/workbench.dxf")).contains("Total Sale Kit Form (List): $598.94"));
}

// Without its temporary folder the program takes /tmp, as the system does, and says nothing. Qt
// among others used to look for it in the root folder, which only root may write.
TEST_F(Surroundings, AMissingTemporaryFolderIsTakenForTmp) {
    const ProgramResult played = Shell(R"sh(
        set -e
        chmod o+x "$TMPDIR/.." "$TMPDIR" .
        mkdir -m 777 work settings
        cp "$2" work
        cd work
        export TMPDIR=$PWD/missing
        unset XDG_RUNTIME_DIR
        as=; [ "$(id -u)" != 0 ] || as="setpriv --reuid=nobody --regid=nogroup --clear-groups"
        # Qt's folder for the user's sockets, which it would have made there.
        runtime=/tmp/runtime-$($as id -un)
        [ -e "$runtime" ] || trap 'rm -rf "$runtime"' EXIT
        $as "$1/kelvaro" --script workbench.scr)sh");
    ASSERT_EQ(played.status, 0) << played.err.toStdString();
    EXPECT_FALSE(played.err.contains("Permission denied")) << played.err.toStdString();
    EXPECT_TRUE(played.out.contains("Exported " + Path("work/workbench.xlsx")))
        << played.out.toStdString();
    EXPECT_FALSE(QFile::exists(Path("work/missing")));
}

// The block library hands the paths of parts over in capitals. Beside an empty folder whose name
// differs only in case, the program still finds them in its own.
TEST_F(Surroundings, ACopyBesideAnEmptyTwinInAnotherCaseFindsItsParts) {
    const ProgramResult played = Shell(R"sh(
        set -e
        mkdir -p install/Kelvaro
        cp -r "$1" install/kelvaro
        install/kelvaro/kelvaro --script "$(dirname "$2")/machine_guard.scr")sh");
    ASSERT_EQ(played.status, 0) << played.err.toStdString();
    EXPECT_FALSE(played.out.contains("not found")) << played.out.toStdString();
    EXPECT_TRUE(played.out.contains("Exported 2 Panels."));
    EXPECT_EQ(QDir(Path("")).entryList({"guard-*.dxf"}).size(), 2);
}

// A web-set drawing that was handed to a command lies in a folder named after the process, which
// a kill leaves behind. The next start removes it, but not a running copy's.
TEST_F(Surroundings, TheNextStartRemovesTheWebCopiesOfAKilledRunOnly) {
    QProcess running;
    running.start("sleep", {"60"});
    ASSERT_TRUE(running.waitForStarted());
    const QString ended = RunProgram("sh", {"-c", "echo $$"}).out.trimmed();
    const auto copy = [](const QString& owner) {
        return QDir::temp().filePath(owner.toUpper() + '-' +
                                     QUuid::createUuid().toString(QUuid::Id128).toUpper());
    };
    const QString stale = copy(QString::number(ended.toLongLong(), 16));
    const QString live = copy(QString::number(running.processId(), 16));
    const QString foreign = QDir::temp().filePath("1A-not-ours");
    for (const QString& folder : {stale, live, foreign}) WriteFile(folder + "/N6.dxf", "0\nEOF\n");

    WriteFile(Path("quit.scr"), "(setq started T)\n");
    const auto played = Shell(R"("$1/kelvaro" --script quit.scr)");
    EXPECT_EQ(played.status, 0) << (played.out + played.err).toStdString();
    running.kill();
    running.waitForFinished();
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(live + "/N6.dxf"));
    EXPECT_TRUE(QFile::exists(foreign + "/N6.dxf"));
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

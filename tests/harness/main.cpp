// Every test program runs with its own settings and temporary folder, and without a screen unless
// it is given one.

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/number_text.h"
#include "support/temporary_folder.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);

    const QTemporaryDir home(support::TemporaryFolder() + "/kelvaro-tests-XXXXXX");
    QDir(home.path()).mkdir("tmp");
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("TMPDIR", home.filePath("tmp").toUtf8());
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    support::UseCLocaleForNumbers();
    return RUN_ALL_TESTS();
}

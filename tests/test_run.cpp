/*
 * When no platform is set, or plain offscreen is, this writes a screens.json with one screen of
 * the given size and 96 dpi into a temporary folder and points QT_QPA_PLATFORM at it. If the file
 * cannot be opened, plain offscreen is used instead. Another platform set by the caller is left
 * untouched.
 */
#include "test_run.h"

#include "platform/gui/application.h"
#include "platform/gui/layout_font.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int runTests(int argc, char **argv, QSize screen)
{
    // configFolder lives until runTests returns, so the config file stays on disk for the whole
    // run.
    QTemporaryDir configFolder;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        QFile config(configFolder.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0,
                                         "width": %1, "height": %2, "logicalDpi": 96}]})")
                             .arg(screen.width())
                             .arg(screen.height())
                             .toUtf8());
            config.close();
            qputenv("QT_QPA_PLATFORM",
                    "offscreen:configfile=" + QFile::encodeName(config.fileName()));
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    Application application(argc, argv);
    platform::addLayoutFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#pragma once
// The offscreen platform with one screen of the size and resolution a test
// asks for, set up before the QApplication starts.
#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace windowtest {

// Points the offscreen platform at a screen of `size` device pixels at 0,0
// with `dpi` dots per inch, as a desktop with that font resolution
// (QT_FONT_DPI) is: at 144 Qt scales by 1.5 (the screen is 1067 x 667
// logical pixels of 96 dpi), at 72 it does not scale and fonts are of 72
// dpi. Its configuration is written into `dir`. Under a real
// display (MERVANE_REAL_DISPLAY set, e.g. Xvfb) nothing is changed: the
// test looks at the platform's own screen. False where the configuration
// cannot be written.
inline bool UseOffscreenScreen(const QTemporaryDir& dir, QSize size, int dpi = 96) {
    if (!qEnvironmentVariableIsEmpty("MERVANE_REAL_DISPLAY")) return true;
    const QString config = dir.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QString(R"({"screens": [{"name": "screen-1", "x": 0, "y": 0, "width": %1, "height": %2,
                           "logicalDpi": %3, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(dpi)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    return true;
}

}  // namespace windowtest

#pragma once
// The launcher Mervane-Kolbar: one window with a banner, a button per
// calculation program and Exit. A program button starts that program's
// executable from the launcher's own folder and goes on at once.
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QAbstractButton;
class QLabel;
class QScrollArea;

namespace common {
class Notifier;
}

namespace launcher {

struct LauncherOptions {
    // The folder the programs are started from: the launcher's own.
    QString programFolder;
    // 0 starts the normal programs; 1 would offer the batch builds. The
    // delivered suite always uses 0.
    int16_t batchMode = 0;
    // Where a failed start is told; null shows a warning box.
    common::Notifier* notifier = nullptr;
};

// Where the launcher goes on a screen whose free area is `area`: the window
// as designed (outer size `designed`, the title bar `titleBar` high, the
// panel centred on it 5 % of its height above the middle) where the area
// holds it; else as large as the area lets it be, the panel centred in it
// and scrolled where it is larger still (a small screen at a large text
// size).
struct LauncherPlacement {
    QSize client;  // the window's fixed size below its title bar
    QSize reach;   // the panel's far corner: the least the canvas that scrolls in the client holds
    QPoint panel;  // the panel's place on the canvas
};
LauncherPlacement PlaceLauncher(QSize designed, int titleBar, QSize panel, QSize area);

class LauncherWindow : public QWidget {
    Q_OBJECT
public:
    explicit LauncherWindow(LauncherOptions options, QWidget* parent = nullptr);
    ~LauncherWindow() override;

    int16_t BatchMode() const { return batchMode_; }

private:
    struct Button {
        QAbstractButton* widget = nullptr;
        QString executable;       // normal mode
        QString batchExecutable;  // when batchMode_ is not 0 (Kolbar2 only)
    };

    void BuildBanner();
    void BuildButtons();
    void LayOut();
    void StartFrom(const Button& button);

    LauncherOptions options_;
    int16_t batchMode_ = 0;
    std::unique_ptr<common::Notifier> ownNotifier_;
    common::Notifier* notifier_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* canvas_ = nullptr;
    QWidget* pic1_ = nullptr;
    QWidget* pic2_ = nullptr;
    std::vector<QLabel*> bannerLines_;
    std::vector<Button> buttons_;
};

}  // namespace launcher

#include "launcher/LauncherWindow.h"

#include "common/core/Notifier.h"
#include "common/ui/DesktopConventions.h"
#include "common/ui/FormParts.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/ScreenPlacement.h"
#include "launcher/Pictograms.h"
#include "launcher/ProgramStart.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace launcher {

namespace {

const char* const kCaption = "Mervane DNV-RP-C201";

// Places and sizes in twips, as the window was designed (15 twips to a
// pixel at 96 dots per inch).
struct TwipRect {
    double left, top, width, height;
};

struct BannerLine {
    const char* name;
    const char* text;
    TwipRect place;
    double points;
};

const BannerLine kBanner[] = {
    {"pr21", "Mervane DNV-RP-C201, ver 2.2", {585, 135, 8145, 720}, 27.75},
    {"pr22", "Buckling Strength of Plated Structures", {1395, 855, 6480, 345}, 12},
    {"pr23", "according to", {1305, 1170, 6480, 345}, 12},
    {"pr24", "DNV-RP-C201/OS-C101/102 ", {945, 1575, 7920, 345}, 12},
};

struct ButtonDesign {
    const char* name;
    const char* caption;
    TwipRect place;
    bool pureWhite;       // &HFFFFFF rather than the system window colour
    const char* toolTip;  // empty: none
    const char* executable;
    const char* batchExecutable;  // empty: the same in both modes
    const char* twin;             // a batch button's normal twin; empty otherwise
    Pictogram picture;
};

// Tab order: the rows as the user reads them, batch buttons, then Exit.
const ButtonDesign kButtons[] = {
    {"cmd_kolbar1", "Kolbar1", {1665, 2835, 2500, 1700}, false, "", "kolbar1", "", "", Pictogram::PlateField},
    {"Command4", "Kolbar2 ", {5220, 2835, 2500, 1700}, false, "", "kolbar2", "kolbar2-db", "", Pictogram::PlateStrip},
    {"cmd_kolbars", "KolbarS", {1620, 5040, 2500, 1700}, false, "", "kolbars", "", "", Pictogram::StiffenedPanel},
    {"cmd_kolbarg", "KolbarG", {5220, 5040, 2500, 1700}, false, "", "kolbarg", "", "", Pictogram::Girder},
    {"cmd_kolbar1_db",
     "Kolbar1 - DB",
     {495, 3015, 2500, 1700},
     true,
     " Batch version 1-1000 plates ",
     "kolbar1-db",
     "",
     "cmd_kolbar1",
     Pictogram::PlateField},
    {"cmd_kolbars_db",
     "KolbarS - DB ",
     {1350, 5850, 2500, 1700},
     false,
     " Batch version 1-1000 stiffeners ",
     "kolbars-db",
     "",
     "cmd_kolbars",
     Pictogram::StiffenedPanel},
    {"cmd_kolbarg_db",
     "KolbarG - DB ",
     {5850, 5850, 2500, 1700},
     false,
     " Batch version 1-1000 girder ",
     "kolbarg-db",
     "",
     "cmd_kolbarg",
     Pictogram::Girder},
};

const TwipRect kPanel{135, 315, 9360, 8145};
const TwipRect kBannerBox{0, 0, 11070, 2430};
const TwipRect kExit{3240, 7155, 2625, 495};

// The outer window: 1024 by 0.95 x 768 pixels at 96 dots per inch.
const double kWindowWidth = 1024 * 15.0;
const double kWindowHeight = 0.95 * 768 * 15.0;
// What the window manager's title bar takes of the outer height.
const int kTitleBar = 30;

QFont ArialFont(double points, bool bold) {
    QFont font("Arial");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString ButtonStyle(const QString& type, const QColor& background) {
    return QString(
               "%1 { background: %2; color: black; border: 1px solid #7a7a7a; border-radius: 3px;"
               " padding: 4px; }"
               " %1:hover { border: 1px solid #3a6ea5; background: #eef4fb; }"
               " %1:pressed { background: #d5e3f3; }"
               " %1:focus { border: 2px solid #3a6ea5; }")
        .arg(type, background.name());
}

}  // namespace

LauncherPlacement PlaceLauncher(QSize designed, int titleBar, QSize panel, QSize area) {
    LauncherPlacement at;
    if (designed.width() <= area.width() && designed.height() <= area.height()) {
        at.client = QSize(designed.width(), designed.height() - titleBar);
        at.panel = QPoint(static_cast<int>(std::lround(designed.width() / 2.0 - panel.width() / 2.0)),
                          static_cast<int>(std::lround(designed.height() / 2.0 - panel.height() * 1.1 / 2.0)));
    } else {
        at.client = QSize(std::min(designed.width(), area.width()),
                          std::max(1, std::min(designed.height(), area.height()) - titleBar));
        at.panel = QPoint(std::max(0, (at.client.width() - panel.width()) / 2),
                          std::max(0, (at.client.height() - panel.height()) / 2));
    }
    at.reach = QSize(at.panel.x() + panel.width(), at.panel.y() + panel.height());
    return at;
}

LauncherWindow::LauncherWindow(LauncherOptions options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      options_(std::move(options)) {
    setObjectName("Mervane_Kolbar");
    setWindowTitle(kCaption);
    setWindowIcon(PictogramIcon(Pictogram::StiffenedPanel));
    setAttribute(Qt::WA_DeleteOnClose, false);
    common::KeepMainWindowOnScreen(this);
    notifier_ = options_.notifier;
    if (!notifier_) {
        ownNotifier_ = std::make_unique<common::BoxNotifier>(this, QString("Mervane-Kolbar"));
        notifier_ = ownNotifier_.get();
    }
    // Only the normal mode is ever asked for; any other value than 1 is it.
    batchMode_ = options_.batchMode == 1 ? 1 : 0;

    // The panel stands on a canvas that scrolls where the screen is smaller
    // than the window (PlaceLauncher); elsewhere the canvas is the window's.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("launcherscroll");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setBackgroundRole(QPalette::Window);
    scroll_->viewport()->setBackgroundRole(QPalette::Window);
    canvas_ = new QWidget;
    canvas_->setObjectName("canvas");
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(canvas_);
    // The scroll area fills the window whatever size it ends up with: the
    // screen placement may make it smaller still once the title bar and
    // borders the window manager gives it are known.
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scroll_);
    pic1_ = new QWidget(canvas_);
    pic1_->setObjectName("pic1");
    pic1_->setAutoFillBackground(true);
    QPalette panel = pic1_->palette();
    panel.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    pic1_->setPalette(panel);

    BuildBanner();
    BuildButtons();
    LayOut();
}

LauncherWindow::~LauncherWindow() = default;

void LauncherWindow::BuildBanner() {
    pic2_ = new QWidget(pic1_);
    pic2_->setObjectName("pic2");
    pic2_->setAutoFillBackground(true);
    QPalette grey = pic2_->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    // The banner's letters take the system's window-background colour.
    grey.setColor(QPalette::WindowText, palette().color(QPalette::Base));
    pic2_->setPalette(grey);
    for (const BannerLine& line : kBanner) {
        auto* label = new QLabel(QString::fromLatin1(line.text), pic2_);
        label->setObjectName(line.name);
        label->setFont(ArialFont(line.points, true));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        bannerLines_.push_back(label);
    }
}

void LauncherWindow::BuildButtons() {
    const QColor systemWindow = palette().color(QPalette::Base);
    QWidget* previous = nullptr;
    for (const ButtonDesign& design : kButtons) {
        auto* button = new QToolButton(pic1_);
        button->setObjectName(design.name);
        button->setText(QString::fromLatin1(design.caption));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(PictogramIcon(design.picture));
        button->setFont(ArialFont(15.75, false));
        button->setFocusPolicy(Qt::StrongFocus);
        button->setStyleSheet(ButtonStyle("QToolButton", design.pureWhite ? QColor(Qt::white) : systemWindow));
        if (*design.toolTip) button->setToolTip(QString::fromLatin1(design.toolTip));
        Button entry{button, QString::fromLatin1(design.executable), QString::fromLatin1(design.batchExecutable)};
        buttons_.push_back(entry);
        connect(button, &QToolButton::clicked, this, [this, entry] { StartFrom(entry); });
        if (previous) setTabOrder(previous, button);
        previous = button;
    }
    auto* exitButton = new QPushButton("Exit", pic1_);
    exitButton->setObjectName("Command9");
    exitButton->setFont(ArialFont(15.75, false));
    exitButton->setAutoDefault(false);
    exitButton->setStyleSheet(ButtonStyle("QPushButton", Qt::white));
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    // The platform's quit keys do what Exit does.
    auto* quit = new QAction(this);
    quit->setObjectName("quit");
    common::GiveStandardKeys(quit, QKeySequence::Quit);
    addAction(quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    if (previous) setTabOrder(previous, exitButton);
}

void LauncherWindow::LayOut() {
    double dpi = 96;
    if (QScreen* screen = this->screen()) dpi = screen->logicalDotsPerInchX();
    if (!(dpi > 0)) dpi = 96;
    auto px = [dpi](double twips) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); };
    auto place = [&](QWidget* w, const TwipRect& r) {
        w->setGeometry(px(r.left), px(r.top), px(r.width), px(r.height));
    };

    // The outer size is fixed; the client gets what the title bar leaves.
    // The panel is centred on the outer size, 5 % of its height above the
    // exact middle: on a screen too small for the window, on what it holds.
    const int outerWidth = px(kWindowWidth);
    const int outerHeight = px(kWindowHeight);
    place(pic1_, kPanel);
    QScreen* screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, outerWidth, outerHeight);
    const LauncherPlacement at = PlaceLauncher(QSize(outerWidth, outerHeight), kTitleBar, pic1_->size(), area.size());
    setFixedSize(at.client);
    canvas_->setMinimumSize(at.reach);  // and as large as the room it scrolls in
    pic1_->move(at.panel);

    // The banner reaches past the panel's right edge and is clipped there;
    // each of its lines is centred on the panel's width.
    place(pic2_, kBannerBox);
    for (std::size_t i = 0; i < bannerLines_.size(); ++i) {
        QLabel* label = bannerLines_[i];
        place(label, kBanner[i].place);
        label->move((pic1_->width() - label->width()) / 2, label->y());
        // In a font wider than the design font a line takes smaller type
        // rather than lose its ends.
        common::SetSmallerUntilFits(
            label, [label] { return label->fontMetrics().horizontalAdvance(label->text()) <= label->width(); });
    }

    for (const ButtonDesign& design : kButtons) {
        auto* button = pic1_->findChild<QToolButton*>(design.name);
        place(button, design.place);
        const int icon = std::max(16, button->height() - px(2 * 420));
        button->setIconSize(QSize(icon * 3 / 2, icon));
    }
    place(pic1_->findChild<QPushButton*>("Command9"), kExit);

    // The batch buttons stand in for their twins only in the batch mode.
    for (const ButtonDesign& design : kButtons) {
        if (!*design.twin) continue;
        auto* batch = pic1_->findChild<QToolButton*>(design.name);
        auto* twin = pic1_->findChild<QToolButton*>(design.twin);
        if (batchMode_ == 1) {
            batch->move(twin->pos());
            twin->hide();
            batch->show();
        } else {
            batch->hide();
        }
    }

    // Centred on the screen when first shown (the screen placement keeps its
    // title bar on it).
    if (screen)
        move(area.center().x() - at.client.width() / 2, area.center().y() - (at.client.height() + kTitleBar) / 2);
}

void LauncherWindow::StartFrom(const Button& button) {
    const QString executable =
        batchMode_ != 0 && !button.batchExecutable.isEmpty() ? button.batchExecutable : button.executable;
    const StartResult result = StartProgram(options_.programFolder, executable);
    if (result.outcome != StartOutcome::Started) {
        notifier_->Warning(StartFailureText(result).toStdString());
    }
}

}  // namespace launcher

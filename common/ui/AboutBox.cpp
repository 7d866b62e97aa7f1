#include "common/ui/AboutBox.h"

#include "common/ui/OwnedWindows.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/ProjectLinks.h"
#include "common/ui/ScreenPlacement.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace common {

namespace {

// A text that stands on one line where the box has the width for it and
// wraps at its blanks to the box's width where the area is narrower: its
// size asked for is that of its line unbroken, the least width its longest
// word's.
class AboutText : public QLabel {
public:
    AboutText(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
    }
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        return fontMetrics().size(0, text()) +
               QSize(m.left() + m.right() + 2 * margin(), m.top() + m.bottom() + 2 * margin());
    }
};

// A title's spaced letters are not broken apart, nor a link.
QLabel* AboutLabel(const QString& text, QWidget* parent, bool coloured, int pointDelta = 0, bool wraps = false) {
    QLabel* label = wraps ? new AboutText(text, parent) : new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (coloured) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(kAboutLabelColour));
        label->setPalette(palette);
    }
    if (pointDelta) {
        QFont font = label->font();
        font.setPointSize(font.pointSize() + pointDelta);
        font.setBold(true);
        label->setFont(font);
    }
    label->setMouseTracking(true);
    return label;
}

// A girder with its plate flange, drawn: the program's small emblem.
QPixmap DrawEmblem(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue = QColor::fromRgb(kAboutLabelColour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    const double w = width, h = height;
    painter.drawRect(QRectF(0.05 * w, 0.10 * h, 0.90 * w, 0.10 * h));  // plate
    painter.drawRect(QRectF(0.45 * w, 0.20 * h, 0.10 * w, 0.55 * h));  // web
    painter.drawRect(QRectF(0.25 * w, 0.75 * h, 0.50 * w, 0.10 * h));  // flange
    return pixmap;
}

}  // namespace

AboutBox::AboutBox(const AboutTexts& texts, QWidget* owner, std::function<bool(const QUrl&)> openUrl,
                   const ProjectLinks& links)
    : QDialog(owner, OwnedWindowFlags(TitleBar::Dialog)),
      openUrl_(std::move(openUrl)),
      webAddress_(links.webAddress),
      mailAddress_(links.mailAddress) {
    if (!openUrl_) openUrl_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    setWindowTitle("About " + texts.spacedTitle);
    // Kept inside the area once the window manager has framed it too.
    KeepOnScreen(this, owner, false);
    setModal(false);
    setMouseTracking(true);

    largePicture_ = new QLabel(this);
    largePicture_->setPixmap(DrawEmblem(150, 59));
    smallPicture_ = new QLabel(this);
    smallPicture_->setPixmap(DrawEmblem(65, 65));
    title_ = AboutLabel(texts.spacedTitle, this, true, 6);
    description_ = AboutLabel(texts.description, this, false, 0, true);
    version_ = AboutLabel(texts.version, this, false, 0, true);
    rights_ = AboutLabel(QString(kProjectRightsPrefix) + kProjectMaker, this, false, 0, true);
    const QUrl web(webAddress_);
    web_ = AboutLabel(web.host() + web.path(), this, true);
    mail_ = AboutLabel(mailAddress_, this, true);
    web_->setCursor(Qt::PointingHandCursor);
    mail_->setCursor(Qt::PointingHandCursor);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);

    // Close below what scrolls, in view however narrow the screen.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    closeButton_ = buttons->button(QDialogButtonBox::Close);
    closeButton_->setObjectName("close");
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto* layout = new QVBoxLayout(ScrollingContent(this, buttons));
    auto* top = new QHBoxLayout;
    top->addWidget(smallPicture_);
    auto* heading = new QVBoxLayout;
    heading->addWidget(title_);
    heading->addWidget(description_);
    heading->addWidget(version_);
    top->addLayout(heading, 1);
    top->addWidget(largePicture_);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addWidget(rights_);
    layout->addWidget(web_);
    layout->addWidget(mail_);
    // No address, no link.
    web_->setVisible(!webAddress_.isEmpty());
    mail_->setVisible(!mailAddress_.isEmpty());

    for (QLabel* label : {title_, description_, version_, rights_, web_, mail_, smallPicture_, largePicture_}) {
        label->installEventFilter(this);
    }
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The large picture (the small one's emblem again) only where the
        // area is as wide as the least the box needs with it: else the
        // texts, wrapped as far as they go, would still scroll across.
        largePicture_->show();
        if (const auto* scroll = findChild<QScrollArea*>("formscroll")) {
            const int room = area.width() - (frameGeometry().width() - this->width());
            largePicture_->setVisible(scroll->widget()->minimumSizeHint().width() <= room);
        }
        // As wide as its texts on one line each, and as high as they need
        // there (Qt would make a box whose texts wrap no wider than two
        // thirds of the screen).
        const int width = sizeHint().width();
        resize(width, layout()->totalHeightForWidth(width));
        move(area.left() + (area.width() - frameGeometry().width()) / 2,
             area.top() + (area.height() - frameGeometry().height()) / 2);
        // One larger than the area is made as small, its texts wrapping to
        // its width and scrolling down where they are still too high.
        FitOnScreen(this, nullptr);
    }
}

void AboutBox::Underline(QLabel* link, bool on) {
    QFont font = link->font();
    if (font.underline() == on) return;
    font.setUnderline(on);
    link->setFont(font);
}

void AboutBox::mouseMoveEvent(QMouseEvent* event) {
    Underline(web_, false);
    Underline(mail_, false);
    QDialog::mouseMoveEvent(event);
}

void AboutBox::OpenLink(const QUrl& url) {
    if (!openUrl_(url)) {
        ShowWarningBox(this, windowTitle(), " There was an error when trying to open a default browser ");
    }
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && (watched == web_ || watched == mail_)) {
        Underline(static_cast<QLabel*>(watched), true);
        return true;  // not on to the background, which would clear it again
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == title_ || watched == description_ || watched == version_ || watched == smallPicture_) {
            close();
            return true;
        }
        if (watched == web_ && !webAddress_.isEmpty()) {
            OpenLink(QUrl(webAddress_));
            return true;
        }
        if (watched == mail_ && !mailAddress_.isEmpty()) {
            OpenLink(QUrl("mailto:" + mailAddress_));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace common

#pragma once
// The about box every program of the suite builds in: spaced title,
// description, version, rights line and the project's links, each shown only
// when it has an address. A click on the title, description, version or
// small picture closes it, as does its Close button; a click on a link opens
// it; the rest does nothing.
#include <QDialog>
#include <QString>

#include "common/ui/ProjectLinks.h"

#include <functional>

class QLabel;
class QPushButton;

namespace common {

struct AboutTexts {
    QString spacedTitle;  // "K O L B A R G "
    QString description;  // "Girder check based on DNV-RP-C201"
    QString version;      // "Version 2.2.1"
};

class AboutBox : public QDialog {
    Q_OBJECT
public:
    // `openUrl` opens a link and tells whether it could (the desktop's
    // handler by default; tests pass their own). `links` are the project's.
    AboutBox(const AboutTexts& texts, QWidget* owner, std::function<bool(const QUrl&)> openUrl = {},
             const ProjectLinks& links = kProjectLinks);

    QLabel* TitleLabel() const { return title_; }
    QLabel* DescriptionLabel() const { return description_; }
    QLabel* VersionLabel() const { return version_; }
    QLabel* RightsLabel() const { return rights_; }
    QLabel* WebLink() const { return web_; }
    QLabel* MailLink() const { return mail_; }
    QLabel* SmallPicture() const { return smallPicture_; }
    QLabel* LargePicture() const { return largePicture_; }
    QPushButton* CloseButton() const { return closeButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OpenLink(const QUrl& url);
    void Underline(QLabel* link, bool on);
    std::function<bool(const QUrl&)> openUrl_;
    QString webAddress_, mailAddress_;
    QLabel* title_;
    QLabel* description_;
    QLabel* version_;
    QLabel* rights_;
    QLabel* web_;
    QLabel* mail_;
    QLabel* smallPicture_;
    QLabel* largePicture_;
    QPushButton* closeButton_;
};

// RGB(0, 85, 152): the colour of the title and the links.
inline constexpr unsigned kAboutLabelColour = 0x005598;

}  // namespace common

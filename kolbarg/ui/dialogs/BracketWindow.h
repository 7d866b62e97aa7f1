#pragma once
// "Girder Bracket Guideline": the end-bracket calculator beside the girder
// check. It reads the girder in force and the last check's required section
// modulus, keeps the bracket type, girder kind and thickness in the
// program's state and changes nothing of the check.
#include <QWidget>

#include <map>
#include <memory>
#include <string>

#include "kolbarg/ui/dialogs/DialogContext.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace common {
class InputBoxes;
class PictureBox;
class Notifier;
}  // namespace common

namespace kolbarg {

class BracketWindow : public QWidget {
    Q_OBJECT
public:
    explicit BracketWindow(DialogContext& context);
    ~BracketWindow() override;

    // Works out the guideline and writes every result label.
    void ShowBracketGuideline();
    // The activation: the girder kind's option and the guideline.
    void Activate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void AcceptThickness();
    void SetType(int type);
    void SetGirderKind(int kind);

    DialogContext& context_;
    std::unique_ptr<common::Notifier> ownNotifier_;
    common::Notifier* notifier_ = nullptr;
    common::InputBoxes* inputBoxes_ = nullptr;
    std::map<std::string, QLabel*> labels_;
    QLineEdit* itb_ = nullptr;
    // Why the thickness box refuses the text it holds, or empty: the
    // guideline gives no verdict while it does.
    std::string tbRefused_;
    QRadioButton *opt_gird_0_ = nullptr, *opt_gird_1_ = nullptr;
    QToolButton* cmd_pic_[3] = {};
    common::PictureBox* pic_ = nullptr;
};

}  // namespace kolbarg

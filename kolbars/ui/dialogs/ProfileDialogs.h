#pragma once
// The ten stiffener profile dialogs of KolbarS and the one object the main
// window keeps to open them.
//
// Each dialog edits one profile kind of the input record: activating it makes
// its kind the stiffener in force; a table dialog stores the chosen row, a
// built-up dialog each dimension as its box is left. After every change the
// dialog rebuilds the stiffener through the engine, has the main window
// recalculate the case and refreshes its section-property panel.
//
// The main window's part, either
//   a dialog of a kind made on first use and kept by the main window:
//     MakeProfileDialog(kind, {state, mainWindow, notifier, [&] { mainWindow.Recalculate(); }, decimalMode})
//   or this library's set of the ten:
//     ProfileDialogs dialogs({state, this, notifier, [this] { Recalculate(); }, decimalMode});
//     profile button (cmdpic):          dialogs.ShowCurrent();
//     menu item of kind k (mnustiff..): dialogs.Show(k);
//     Open and recent-file commands:    dialogs.CloseAllWithoutStoring();
// `recalculate` runs the whole check and shows its results in the main
// window (the dialogs have set ProfileType and rebuilt the stiffener before);
// it must handle its own failures. Warnings of the dialogs (the rules of the
// dimension boxes, "Input string mismatch ") go through `notifier`.
#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/core/Notifier.h"
#include "common/core/NumberParse.h"
#include "kolbars/engine/StiffenerState.h"
#include "kolbars/ui/dialogs/ProfileDialogLogic.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace common {
class HandlerGuard;
class OwnWindowReturn;
class InputBoxes;
}  // namespace common

namespace kolbars::dialogs {

class VerdictView;
class FigureArea;

// What the dialogs take from the main window.
struct DialogServices {
    StiffenerState& state;
    QWidget* mainWindow;                // owner of the dialogs; they are placed over it
    common::Notifier& notifier;         // the dialogs' warnings
    std::function<void()> recalculate;  // the main window's whole recalculation
    common::DecimalMode decimalMode;    // how typed numbers are read
    // Runs a step of the dialog as one of the case: its messages come once
    // every window shows the case (empty: the step just runs).
    std::function<void(const std::function<void()>&)> showCase = {};
    // Has the dialog follow every check while it is open (empty: only its
    // own steps refresh it).
    std::function<void(QWidget*, std::function<void()>)> followCase = {};
};

class ProfileDialog : public QDialog {
    Q_OBJECT
public:
    ProfileDialog(const DialogServices& services, const DialogKind& kind);
    ~ProfileDialog() override;

    int Kind() const { return kind_.kind; }

    // ActivateProfileDialog: the kind becomes the stiffener in force, the
    // case is rebuilt and recalculated and the dialog refilled.
    void Activate();
    // Closes without re-reading the boxes (the file commands).
    void CloseWithoutStoring();

    // Controls by name (isth, sta, cbo, ...), for the window's own use and tests.
    QLabel* Label(const std::string& name) const;
    QLineEdit* Box(const std::string& name) const;
    QComboBox* Combo() const { return cbo_; }
    VerdictView* Verdict() const { return pic2_; }
    QLabel* FigureCaption() const { return figtoscale_; }
    QWidget* Figure() const;
    // The text under the panel: why the stiffener could not be built, or the
    // reason why the last check could not be evaluated (empty when it could).
    QString FailureText() const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Build();
    void Place();
    bool Rebuild();
    void Recalculate();
    void FillProfileCombo();
    void ShowProfileDimensions();
    void ClearDimensions();
    void FillBuiltUpBoxes(bool built);
    void ShowStiffenerProperties();
    // Runs `step` through the services' showCase.
    void Step(const std::function<void()>& step);
    // The panel and figure of the case just checked.
    void ShowCheckedCase();
    void DrawProfileFigure();
    void SelectProfileRow(int index);
    std::optional<common::TypedValue> ReadBox(QLineEdit* box, bool warn = true);
    void AcceptBox(const BoxRule& rule);
    bool ShowsHeldDimension(const QLineEdit* box, const std::string& name) const;
    void RecheckOnClose();
    void ToggleFigureScale();

    void Warn(const std::string& text);

    DialogServices ctx_;
    const DialogKind& kind_;
    char separator_;
    // Keeps the dialog's handlers from running inside one another.
    common::HandlerGuard* guard_ = nullptr;
    // Tells a return from the program's own windows from one from another
    // application.
    common::OwnWindowReturn* ownReturn_ = nullptr;
    common::InputBoxes* inputBoxes_ = nullptr;
    std::map<std::string, QLabel*> labels_;
    std::map<std::string, QLineEdit*> boxes_;
    QComboBox* cbo_ = nullptr;
    VerdictView* pic2_ = nullptr;
    FigureArea* pic1_ = nullptr;
    QLabel* figtoscale_ = nullptr;
    QLabel* failure_ = nullptr;
    QPushButton* Command1_ = nullptr;
    bool built_ = true;    // the last rebuild of the stiffener succeeded
    QString failureText_;  // why not, or why the recalculation failed
    bool placed_ = false;
    bool storeOnClose_ = true;

    friend class FigureArea;
};

// The dialog of a profile kind (0 to 9), made for `services.mainWindow` as
// owner and not yet shown; nullptr for any other kind. Showing it places it
// over the main window and activates it (which makes its kind the one in
// force); closing it re-reads H and B.
ProfileDialog* MakeProfileDialog(int kind, const DialogServices& services);

class ProfileDialogs {
public:
    explicit ProfileDialogs(DialogServices services);
    ~ProfileDialogs();
    ProfileDialogs(const ProfileDialogs&) = delete;
    ProfileDialogs& operator=(const ProfileDialogs&) = delete;

    // ShowStiffenerDialog: the dialog of the kind in force (ProfileType),
    // created on first use, shown modeless over the main window; an open one
    // is brought to the front. A kind outside 0 to 9 does nothing.
    void ShowCurrent();
    // A stiffener-profile menu item: the kind becomes the one in force, then
    // its dialog is shown as above.
    void Show(int kind);
    // Closes every open dialog without storing what its boxes show, so that
    // a case read from a file stays as read.
    void CloseAllWithoutStoring();
    // The dialog of a kind, nullptr until it was first shown.
    ProfileDialog* Dialog(int kind) const;

private:
    DialogServices services_;
    std::array<QPointer<ProfileDialog>, 10> dialogs_{};
};

}  // namespace kolbars::dialogs

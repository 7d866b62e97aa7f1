#pragma once
// The stiffener program's main window: input boxes, options, the result list
// and the menus. It owns the program's one StiffenerState and recalculates the
// case after every accepted change and on every return of the user.
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/core/NumberParse.h"
#include "common/core/RecentFiles.h"
#include "kolbars/engine/NumberBoxes.h"
#include "kolbars/engine/StiffenerState.h"
#include "kolbars/files/BatchFiles.h"
#include "common/ui/ResultWindows.h"
#include "common/ui/LocaleNumbers.h"
#include "common/ui/MainWindowBasics.h"
#include "common/ui/NumberBoxes.h"
#include "kolbars/report/Drawings.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace common {
class CaseFiles;
class DrawingSurface;
class PictureBox;
class FileChooser;
class Notifier;
class RecentFileMenu;
class UnsavedWork;
}  // namespace common

namespace kolbars {

class MainWindow;
class BatchWindow;
struct ResultListing;

class ProfileDialogHost;
using ChartWindow = common::UsageFactorChartWindow;
using MoreResultsWindow = common::ResultGridWindow;
class CapacityCurveWindow;

// Makes the profile dialogs of a main window; nullptr: the program has none.
using ProfileDialogFactory = std::function<std::unique_ptr<ProfileDialogHost>(MainWindow& window)>;

// The settings are QSettings "KolbarS" unless a store is given.
struct MainWindowOptions : common::WindowOptions {
    ProfileDialogFactory profileDialogs;  // empty: the dialogs built into the program
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowOptions options = {});
    ~MainWindow() override;

    StiffenerState& State() { return state_; }
    // The input box of `box`, as the user sees it.
    QLineEdit* InputBox(Box box) const { return boxes_.at(box); }
    BatchTable& Batch() { return batch_; }
    // A command through the window's handler wrapper: the value still being
    // typed into a box is taken first (common::TakeTypedValues), and a box
    // that refuses it stops the command.
    void RunCommand(const std::function<void()>& command) { basics_.RunCommand(command); }
    const QString& ApplicationFolder() const { return basics_.applicationFolder(); }
    QString CurrentFolder() const { return currentFolder_; }
    // The folder the file dialogs start in, remembered for the next start.
    void SetCurrentFolder(const QString& folder);
    common::DecimalMode DecimalMode() const { return state_.DecimalMode; }
    char Separator() const { return state_.DecimalSeparator; }
    common::Notifier& Notifier() { return basics_.notifier(); }
    common::FileChooser& Files() { return basics_.files(); }
    // The guard of the window's handlers, for the input boxes and message
    // boxes of the windows it owns (the profile dialogs).
    common::HandlerGuard& Guard() { return basics_.guard(); }

    // The window's recalculation: the check, then the boxes the check sets
    // and the chosen result view. A failure of the check is shown in the
    // result list, never left looking current. The title bar then marks a
    // case that differs from the one last opened or saved.
    void Recalculate();
    // The case into every control (no recalculation).
    void InputToForm();
    // The result list from what the last check left (no recalculation).
    void ShowResults();
    // No result of any case: the list says why, the sketch is blank (a
    // check that could not run).
    void ShowNoResults(const QString& reason);
    // The case in force checked again and shown in every view (a batch row
    // that was refused leaves it so), without a change to its boxes.
    void RecheckCase();
    void NoShearRatio();
    // The activation handling: recalculate, refresh the recent files.
    void Activate();

    // The profile dialogs: whether they are built into this program, and
    // showing the dialog of a kind (the kind becomes the stiffener in force)
    // or of the kind in force.
    bool ProfileDialogsAvailable() const { return static_cast<bool>(profileDialogs_); }
    void ShowProfileDialog(int kind);
    void ShowStiffenerDialog();
    // Closes every open profile dialog (Open and a recent file do).
    void CloseProfileDialogs();

    // The menu commands, as the menu runs them.
    void NewCase();
    void OpenCase();
    void OpenRecent(int k, const QString& path);
    bool SaveCase();
    bool SaveCaseAs();
    BatchWindow* ShowBatchWindow();
    // Before a batch row replaces the case: the question whether to save a
    // changed case; false (cancelled, or the save failed) keeps the case.
    bool MayReplaceCase();
    // After a batch row replaced the case: a new case of no file, which Save
    // asks a name for (it is never written over the file of the case before).
    void TookBatchRow();

    // The drawings: the panel sketch of the case in `pic21` (cleared first;
    // blank after a recalculation that threw), the usage-factor chart,
    // More Results and the capacity-curve window (the curve computed on
    // demand, on a copy of the case; the case and its results stay as they
    // were).
    void DrawSketch();
    // A check that could not be evaluated: the result list says `why`, the
    // greyed boxes of the recommended buckling lengths and moment factors
    // and the sketch show nothing (never a value of an earlier case or
    // batch row), and `warning` is shown (none where it is empty).
    void ShowNotEvaluated(const QString& why, const std::string& warning);
    // No check at all (tables not read, a value a box refuses): `why` stands
    // in place of every result (the status and the capacity check's alike),
    // and no box comes with it.
    void ShowNoCheck(const std::string& why);
    // The case as the last check left it: the result list, the greyed
    // recommended values (none when the check could not be evaluated), the
    // panel sketch and the open chart and More Results; then the check's
    // error box, once for the case, however it was checked (a typed value,
    // a file, a batch row).
    void ShowCheckedCase();
    // The one path by which a case reaches its views: `step` changes or
    // checks the case; then this window, the open profile dialogs, the chart
    // and More Results show it, and only then come the messages the step
    // gave.
    void ShowCase(const std::function<void()>& step) { basics_.ShowCase(step); }
    // `window` follows every check while it is open (`show` brings it to
    // the case).
    void FollowCase(QWidget* window, std::function<void()> show) { basics_.FollowCase(window, std::move(show)); }
    // Fills the open usage-factor chart and More Results from the case.
    void RefillOpenWindows();
    ChartWindow* ShowChart();
    MoreResultsWindow* ShowMoreResults();
    CapacityCurveWindow* ShowCapacityCurve(CurveDiagram which);
    common::PictureBox* Sketch() const { return sketch_; }
    ChartWindow* Chart() const;
    MoreResultsWindow* MoreResults() const;
    CapacityCurveWindow* CurveWindow() const;

    // The print commands: `selection` 0 buckling, 1 yield, 2 both (the File
    // menu's yield and both test the lateral pressure first), 31 to 33 the
    // capacity curves (computed first). PrintPage draws the report of the
    // selection in force on a printer surface.
    void PrintCommand(int selection, bool fileMenu);
    void PrintPage(common::DrawingSurface& surface);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildControls();
    // The names a screen reader gives the controls, once the form is placed.
    void NameControls();
    void ConnectControls();
    void LayOut();
    void StartUp();
    void AcceptNumber(const NumberBox& numberBox);
    void AcceptText(QLineEdit* box, std::string StiffenerInput::*field);
    QWidget* EnterTargetOfE();
    void ShowListing(const ResultListing& listing);
    void ShowCalcFailure(const QString& text);
    void ClearRecommendedValues();
    void ApplyCheckValues();
    // The profile label and the profile button's picture of the case's stiffener.
    void ShowProfile();
    void RunHandler(const std::function<void()>& handler) { basics_.RunHandler(handler); }
    // The error box of a check that could not be evaluated, once for a case:
    // a recheck of the same case (the user back from the chart, More Results,
    // the batch window or a dialog, or leaving a box unchanged) shows no box
    // again, which would take the click that brought the user back.
    // NoErrorBox forgets it.
    void ShowErrorBoxOnce(const std::string& text);
    void NoErrorBox() { errorBoxCase_.clear(); }
    std::string errorBoxCase_;  // the case whose box was shown last
    void ShowExplanation(const QString& key);
    void ShowAbout();
    void ShowTabOptions();
    // New's values: the new case into the record and the controls.
    void NewCaseValues();

    StiffenerState state_;
    // The numbers the boxes show, a float as the double it widens to.
    common::ShownNumbers shown_{state_.DecimalSeparator};
    BatchTable batch_;
    QString currentFolder_;
    bool showDatabaseMenu_ = false;
    // Why the tables could not be read at start-up; empty once they were. The
    // start-up said it in its one box; every check then says it in the list.
    std::string tablesRefusal_;

    common::MainWindowBasics basics_;
    std::unique_ptr<ProfileDialogHost> profileDialogs_;
    common::RecentFileMenu* recentMenu_ = nullptr;
    std::unique_ptr<common::UnsavedWork> unsaved_;
    std::unique_ptr<common::CaseFiles> caseFiles_;  // the file commands
    QPointer<QWidget> aboutBox_;
    std::map<QString, QPointer<QWidget>> explanations_;
    QPointer<BatchWindow> batchWindow_;
    QPointer<ChartWindow> chart_;
    QPointer<MoreResultsWindow> moreResults_;
    QPointer<CapacityCurveWindow> curveWindow_;
    common::PictureBox* sketch_ = nullptr;

    // menus
    QMenu* mnufile_ = nullptr;
    QMenu* mnustiff_ = nullptr;
    QMenu* mnudb_ = nullptr;
    QAction* mnudbAction_ = nullptr;
    std::vector<QAction*> profileActions_;

    // controls
    QGroupBox *fr1_, *fr11_, *fr12_, *fr2_, *fr21_, *fr22_, *fr23_, *fr24_, *fr3_, *fr31_, *fr32_;
    QGroupBox *Frame3_, *Frame4_, *fr1c_, *fr1s_;
    QWidget *pic1_, *pic21_;
    QLineEdit *iproj_, *iident_;
    std::map<Box, QLineEdit*> boxes_;
    QComboBox *cbofyp_, *cbofys_;
    QRadioButton *opt_lrfd_, *opt_wsd_, *Optcontyes_, *optcontno_, *optsnipedyes_, *optsnipedno_;
    QRadioButton *optkpp_clamped_, *optkpp_simple_, *optTrans_, *optLong_, *optbuckling_, *optyield_, *Option1_;
    QCheckBox *z_chbox_, *def_chbox_, *shear_chbox_, *chkStiffness_;
    QTabWidget* sstabcont_;
    QLabel *text_uf_, *stiffprof_;
    QToolButton *cmd_uf_, *glasses2_, *glasses5_, *Command1_, *Command2_, *picfig_;
    QPushButton *cmdpic_, *Command3_, *chart1_, *Command5_, *Command4_, *Command6_, *Command7_;
    QTreeWidget* ListView1_;
    common::RefusedBoxes<Box> refused_;  // the boxes holding a value they refuse, with why
};

}  // namespace kolbars

#pragma once
// The girder program's main window: input boxes, options, the result list
// and the menus. It owns the program's one GirderState and recalculates the
// case after every accepted change and on every return of the user.
#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/core/NumberParse.h"
#include "common/core/RecentFiles.h"
#include "common/core/DrawingSurface.h"
#include "common/ui/LocaleNumbers.h"
#include "common/ui/MainWindowBasics.h"
#include "common/ui/NumberBoxes.h"
#include "kolbarg/engine/GirderState.h"
#include "kolbarg/engine/NumberBoxes.h"
#include "kolbarg/ui/Explanations.h"
#include "kolbarg/ui/GraphicsWindows.h"

class QAction;
class QButtonGroup;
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
class FileChooser;
class Notifier;
class PictureBox;
class RecentFileMenu;
class UnsavedWork;
}  // namespace common

namespace kolbarg {

class ReasonScroll;
struct ResultListing;
struct BatchTable;
class BatchWindow;
class ProfileDialogs;

// The settings are QSettings "KolbarG" unless a store is given.
struct MainWindowOptions : common::WindowOptions {};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowOptions options = {});
    ~MainWindow() override;

    GirderState& State() { return state_; }
    // The input box of `box`, as the user sees it.
    QLineEdit* InputBox(Box box) const { return boxes_.at(box); }
    const QString& ApplicationFolder() const { return basics_.applicationFolder(); }
    QString CurrentFolder() const { return currentFolder_; }
    // The folder the file dialogs start in, remembered for the next start.
    void SetCurrentFolder(const QString& folder);
    common::FileChooser& Files() { return basics_.files(); }
    common::DecimalMode DecimalMode() const { return state_.DecimalMode; }
    common::Notifier& Notifier() { return basics_.notifier(); }

    // The window's recalculation: the check, then the boxes the check sets
    // and the chosen result view. A failure of the check is shown in the
    // error frame and the result list, never left looking current. The title
    // bar then marks a case that differs from the one last opened or saved.
    void Recalculate();
    // The case into every control (no recalculation).
    void InputToForm();
    void ShowCheckOptions();
    // The activation handling: recalculate, refresh the recent files.
    void Activate();
    // A case the check has just run on (a batch row): its boxes, results
    // and controls.
    void ShowCheckedCase();
    // The one path by which a case reaches its views: `step` changes or
    // checks the case; then this window, the profile dialogs, the bracket
    // guideline and the explanation, chart and More Results windows show it,
    // and only then come the messages the step gave.
    void ShowCase(const std::function<void()>& step) { basics_.ShowCase(step); }
    // Before a batch row replaces the case: the question whether to save a
    // changed case; false (cancelled, or the save failed) keeps the case.
    bool MayReplaceCase();
    // After a batch row replaced the case: a new case of no file, which Save
    // asks a name for (it is never written over the file of the case before).
    void TookBatchRow();
    // The window's notifier and handler wrapper, for the batch window.
    void RunHandler(const std::function<void()>& handler) { basics_.RunHandler(handler); }
    // A command through the handler wrapper: the value still being typed
    // into a box is taken first (common::TakeTypedValues), and a box that
    // refuses it stops the command.
    void RunCommand(const std::function<void()>& command) { basics_.RunCommand(command); }
    BatchTable& Batch() { return *batch_; }
    // The case in force checked again and shown in every view (a batch row
    // that was refused leaves it so), without a change to its boxes.
    void RecheckCase();
    // The report page for the Print menu, on a printer or PDF surface.
    void PrintPage(common::DrawingSurface& surface);
    // The Print menu's items: `selection` 0 buckling, 1 yield, 2 both.
    void PrintCommand(std::int16_t selection);
    // The profile dialogs and the bracket guideline window.
    ProfileDialogs& Dialogs() { return *dialogs_; }

protected:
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
    void AcceptText(QLineEdit* box, std::string GirderInput::*field);
    QWidget* EnterTargetOfE();
    void ShowResults(const ResultListing& listing);
    void DrawSketch();  // the panel sketch on pic21, origin (0, 5)
    void RefreshResultWindows();
    void ShowChartWindow();
    void ShowMoreResults();
    void ShowView();
    void ShowInfoButton();
    void ShowReadCase();
    void OpenCase();
    void OpenRecent(int k, const QString& path);
    bool SaveCase();
    bool SaveCaseAs();
    void NewCase();
    void ShowBatchWindow();
    void ApplyBoxValues();
    void ShowProfileLabels();
    void ShowTabOptions();
    void SetCaption();
    // A check that could not be evaluated: the list, the error frame, the
    // report, the chart and More Results say so with `text`, and nothing of
    // an earlier result stands.
    void ShowCalcFailure(const QString& text);
    void ShowExplanation(const QString& key);
    Lgt0Text ShownLgt0();
    void ShowAbout();

    GirderState state_;
    // The numbers the boxes show, a float with its own digits.
    common::ShownNumbers shown_{state_.DecimalSeparator};
    QString currentFolder_;
    bool showDatabaseMenu_ = false;
    // Why the tables could not be read at start-up; empty once they were. The
    // start-up said it in its one box; every check then says it in the
    // error frame.
    std::string tablesRefusal_;

    common::MainWindowBasics basics_;
    common::RecentFileMenu* recentMenu_ = nullptr;
    std::unique_ptr<common::UnsavedWork> unsaved_;
    std::unique_ptr<common::CaseFiles> caseFiles_;  // the file commands
    QPointer<QWidget> aboutBox_;
    std::map<QString, QPointer<QWidget>> explanations_;
    std::unique_ptr<BatchTable> batch_;  // outlives the batch window
    QPointer<BatchWindow> batchWindow_;
    QPointer<ChartWindow> chart_;
    QPointer<MoreResultsWindow> moreResults_;

    // menus
    QMenu* mnufile_ = nullptr;
    QMenu* mnuprofile_ = nullptr;
    QMenu* mnudb_ = nullptr;
    QAction* mnudbAction_ = nullptr;

    // controls
    QGroupBox *fr1_, *fr11_, *fr12_, *fr13_, *fr2_, *fr21_, *fr22_, *fr_err_, *fr31_, *fr23_, *fr3_;
    QGroupBox *Frame3_, *Frame4_, *fr1c_, *fr1s_;
    QLineEdit *iproj_, *iident_;
    std::map<Box, QLineEdit*> boxes_;
    QComboBox *cbofyp_, *cbofys_;
    QRadioButton *opt_lrfd_, *opt_wsd_, *Optcontyes_, *optcontno_, *optsnipedyes_, *optsnipedno_;
    QRadioButton *owidthyes_, *owidthno_, *optbuckling_, *optyield_, *Option1_;
    QCheckBox *z_chbox_, *shear_chbox_, *yield_chbox_, *stiff_chbox_;
    QTabWidget* sstabcont_;
    QLabel *text_uf_, *lab_err_, *girderprof_, *stiffenerprof_;
    ReasonScroll* errScroll_ = nullptr;  // the reason's scroll area in the Error frame
    common::PictureBox* pic21_;
    QToolButton *cmd_uf_, *glasses2_, *glasses3_, *glasses4_, *glasses5_, *glasses6_;
    QPushButton *cmdpic_gird_, *cmdpic_stiff_, *Command3_, *chart1_, *CmdResult_, *bracket_pic_;
    QTreeWidget* ListView1_;
    common::RefusedBoxes<Box> refused_;  // the boxes holding a value they refuse, with why
    // Last: its windows go before anything they use.
    std::unique_ptr<ProfileDialogs> dialogs_;
};

}  // namespace kolbarg

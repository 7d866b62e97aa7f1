#pragma once
// Kolbar1's main window: the input panel, the plate sketch, the result panel
// and the menus. It owns the program's one Plate1State and rechecks the case
// after every accepted change and on every return of the user.
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/core/NumberParse.h"
#include "common/core/RecentFiles.h"
#include "common/ui/LocaleNumbers.h"
#include "common/ui/MainWindowBasics.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/RefusedBoxes.h"
#include "common/ui/PlateWindowParts.h"
#include "kolbar1/engine/NumberBoxes.h"
#include "kolbar1/engine/Plate1State.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace common {
class CaseFiles;
class FileChooser;
class PictureBox;
class Notifier;
class RecentFileMenu;
class UnsavedWork;
}  // namespace common

namespace kolbar1 {

class BatchWindow;

struct MainWindowOptions : common::WindowOptions {};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowOptions options = {});
    ~MainWindow() override;

    Plate1State& State() { return state_; }
    const QString& ApplicationFolder() const { return basics_.applicationFolder(); }
    const QString& CurrentFolder() const { return currentFolder_; }
    // The folder the file dialogs start in, remembered for the next start.
    void SetCurrentFolder(const QString& folder);
    common::Notifier& Notifier() { return basics_.notifier(); }
    common::FileChooser& Files() { return basics_.files(); }

    // The check, the result panel and the plate sketch from the case.
    // The title bar then marks a case that differs from the one last opened
    // or saved.
    void Recalculate();
    // The case into every control; the material choice it makes rechecks.
    void InputToForm();
    // Layout, recalculation, recent files.
    void Activate();

    // The commands of the menus.
    void NewCase();
    void OpenCase();
    bool SaveCase();
    bool SaveCaseAs();
    void OpenRecent(int entry, const QString& path);
    void PrintCommand();
    // A command through the window's handler wrapper: the value still being
    // typed into a box is taken first (common::TakeTypedValues), and a box
    // that refuses it stops the command.
    void RunCommand(const std::function<void()>& command) { basics_.RunCommand(command); }
    BatchWindow* ShowBatchWindow();
    // A batch row into the case (from the batch window): true when it was
    // loaded, false when it is refused (the case stays, checked again).
    bool LoadBatchRowIntoWindow(int row);
    // The one path by which a case reaches its views: `step` changes or
    // checks the case; the messages it gives come once the windows show it.
    void ShowCase(const std::function<void()>& step) { basics_.ShowCase(step); }
    // Before a batch row replaces the case: the question whether to save a
    // changed case; false (cancelled, or the save failed) keeps the case.
    bool MayReplaceCase();
    // After a batch row replaced the case: a new case of no file, which Save
    // asks a name for (it is never written over the file of the case before).
    void TookBatchRow();

    QLineEdit* InputBox(kolbar1::Box box) const { return boxes_.at(box); }
    QComboBox* MaterialList() const { return cbofyk_; }
    QCheckBox* BucklingBox() const { return buckling_chbox_; }
    common::RecentFileMenu* RecentMenu() const { return recentMenu_; }
    QAction* DatabaseMenu() const { return mnudbAction_; }
    common::PictureBox* SketchBox() const { return pic2_; }
    common::PictureBox* PanelBox() const { return pic3_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildControls();
    // The names a screen reader gives the controls, once the form is placed.
    void NameControls();
    void LayOut();
    void StartUp();
    void AcceptNumber(const NumberBox& numberBox);
    // The panel says which boxes hold a refused value; no result shows.
    void ShowRefusal();
    void ChooseMaterial(int index);
    void ForgetBreadthCorrection();
    void RunHandler(const std::function<void()>& handler) { basics_.RunHandler(handler); }
    void SetCaption();
    void RecheckCase();
    // Draws the result panel and the sketch and applies what the panel and,
    // after a recheck, the check did to the controls.
    void DrawPanelAndSketch(bool rechecked = false);

    Plate1State state_;
    // The numbers the boxes show, a float with its own digits.
    common::ShownNumbers shown_{state_.DecimalSeparator};
    QString currentFolder_;
    QPointer<QWidget> aboutBox_;
    bool showDatabaseMenu_ = false;
    bool tablesRead_ = false;
    bool breadthCorrected_ = false;  // the breadth box shows green until it is left

    common::MainWindowBasics basics_;
    common::RecentFileMenu* recentMenu_ = nullptr;
    std::unique_ptr<common::UnsavedWork> unsaved_;
    std::unique_ptr<common::CaseFiles> caseFiles_;  // the file commands
    QPointer<BatchWindow> batchWindow_;

    QMenu* mnufile_ = nullptr;
    QAction* mnudbAction_ = nullptr;

    QGroupBox *fr1_ = nullptr, *fr2_ = nullptr, *fr3_ = nullptr;
    // The input frame's controls at their design rectangles, which LayOut places.
    common::TwipsPlan designed_;
    QWidget* pic1_ = nullptr;
    common::PictureBox* pic2_ = nullptr;
    common::PictureBox* pic3_ = nullptr;
    QLineEdit *iproj_ = nullptr, *iident_ = nullptr;
    QComboBox* cbofyk_ = nullptr;
    QCheckBox* buckling_chbox_ = nullptr;
    std::map<kolbar1::Box, QLineEdit*> boxes_;
    common::RefusedBoxes<kolbar1::Box> refused_;  // the boxes whose values cannot be checked
};

}  // namespace kolbar1

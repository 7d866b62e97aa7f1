#pragma once
// The main window of Kolbar2, the plate-strip program: the input boxes, the
// strip sketch, the result panel and the menus. It owns the program's one
// Plate2State and rechecks the case after every accepted change and on every
// return of the user to the window.
#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/core/RecentFiles.h"
#include "common/ui/MainWindowBasics.h"
#include "common/ui/PlateWindowParts.h"
#include "common/ui/RefusedBoxes.h"
#include "common/ui/WindowServices.h"
#include "kolbar2/engine/InputBoxes.h"
#include "kolbar2/engine/Plate2State.h"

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

namespace kolbar2 {

// The settings are QSettings "Kolbar2" unless a store is given.
struct MainWindowOptions : common::ServiceOptions {
    // The print command; empty: the printer dialog and the printer.
    std::function<void()> print;
    // Opens a manual and tells whether a program showed it; empty: the desktop's handler.
    std::function<bool(const QUrl& url)> openManual;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowOptions options = {});
    ~MainWindow() override;

    Plate2State& State() { return state_; }
    const QString& ApplicationFolder() const { return basics_.applicationFolder(); }
    const QString& CurrentFolder() const { return currentFolder_; }
    // The folder the file dialogs start in, remembered for the next start.
    void SetCurrentFolder(const QString& folder);
    QLineEdit* InputBox(kolbar2::Box box) const { return boxes_.at(box); }

    // The strip check, the result panel and the sketch.
    // The title bar then marks a case that differs from the one last opened
    // or saved.
    void Recalculate();
    // The case into every control; selecting the material rechecks.
    void InputToForm();
    // What every activation does: lay the window out, recheck, refresh the
    // recent-file entries.
    void Activate();

    // The file commands.
    void NewCase();
    void OpenCase();
    bool SaveCase();
    bool SaveCaseAs();
    void OpenRecent(int entry, const QString& path);
    void PrintCommand();

    common::PictureBox* SketchBox() const { return pic2_; }
    common::PictureBox* ResultBox() const { return pic3_; }
    QCheckBox* BucklingCheckBox() const { return buckling_chbox_; }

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
    // The value typed into a box, taken (the check then runs) or refused;
    // the title bar then marks a case that differs from the saved one.
    void AcceptNumber(kolbar2::Box box);
    void TakeNumber(kolbar2::Box box);
    // The panel says which boxes hold a refused value; no result shows.
    void ShowRefusal();
    // Whether a box holds a value it refuses, typed or read from a file.
    bool Refused() const;
    void AcceptText(QLineEdit* box, std::string Plate2Input::*field);
    void ChooseMaterial(int row);
    void SetCaption();
    void RecheckCase();
    void DrawPanel();
    void DrawSketch();
    void RunHandler(const std::function<void()>& handler) { basics_.RunHandler(handler); }

    Plate2State state_;
    QString currentFolder_;
    QPointer<QWidget> aboutBox_;
    std::function<void()> print_;
    std::function<bool(const QUrl&)> openManual_;

    common::MainWindowBasics basics_;
    common::RecentFileMenu* recentMenu_ = nullptr;
    std::unique_ptr<common::UnsavedWork> unsaved_;
    std::unique_ptr<common::CaseFiles> caseFiles_;  // the file commands

    QGroupBox *fr1_ = nullptr, *fr2_ = nullptr, *fr3_ = nullptr;
    QWidget* pic1_ = nullptr;
    common::PictureBox *pic2_ = nullptr, *pic3_ = nullptr;  // the sketch and the result panel
    QLineEdit *iproj_ = nullptr, *iident_ = nullptr;
    std::map<kolbar2::Box, QLineEdit*> boxes_;
    common::RefusedBoxes<kolbar2::Box> refused_;  // the boxes whose values cannot be checked
    QComboBox* cbofyk_ = nullptr;
    QCheckBox* buckling_chbox_ = nullptr;
};

}  // namespace kolbar2

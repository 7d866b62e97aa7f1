#pragma once
// One profile dialog, girder or stiffener, table or built-up, built from its
// description (kolbarg/engine/DialogLists.h). It keeps no values: everything
// it shows or takes lives in the program's state. Every time it becomes
// active it makes its kind the current one and rechecks the case; every
// accepted value rebuilds the section and rechecks.
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kolbarg/engine/DialogLists.h"
#include "kolbarg/ui/dialogs/DialogContext.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace common {
class InputBoxes;
class Notifier;
class PictureBox;
}  // namespace common

namespace kolbarg {

class ProfileDialog : public QWidget {
    Q_OBJECT
public:
    ProfileDialog(const ProfileDialogInfo& info, DialogContext& context);
    ~ProfileDialog() override;

    const ProfileDialogInfo& Info() const { return info_; }
    // The activation: the kind becomes current, the section is rebuilt, the
    // case rechecked and the controls filled.
    void Activate();
    // Closes without the re-check of the boxes (the case was just replaced
    // by a file: the boxes still show the old dimensions).
    void CloseDiscardingBoxes();
    // Places the window on the owner by its placement factor.
    void PlaceOnOwner();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void Run(const std::function<void()>& handler);
    void Warn(const std::string& text);
    void Rebuild();  // SetGirderProfile / SetStiffenerProfile for the kind
    void FillList();
    void ShowDimensions();
    void FillBoxes();
    // Whether the box `name` shows the dimension the case holds as the
    // dialog writes it, nothing typed since (common::ShowsWrittenText).
    bool ShowsHeldDimension(const QLineEdit* edit, const std::string& name) const;
    void ShowPanel();
    // The panel (and a girder's figure) of the case just checked.
    void ShowCheckedCase();
    void DrawFigure();
    void ShowStockPicture();  // the stiffener dialogs' picture box
    void ShowWebClassOption();
    void AcceptBox(const DimensionBox& box);
    void ChooseRow(int row);
    void SetWebClassOption(std::int16_t value);
    void ToggleFigure();
    // Reads a box as the close does: stored, and warned below its bound
    // unless its taking on this close warned of it already.
    void ReadOnClose(const char* box, double bound, const char* warning, const std::vector<QLineEdit*>& warned);
    void SetTexts(const std::vector<ControlText>& texts);

    const ProfileDialogInfo& info_;
    DialogContext& context_;
    std::unique_ptr<common::Notifier> ownNotifier_;
    common::Notifier* notifier_ = nullptr;
    common::InputBoxes* inputBoxes_ = nullptr;
    bool recheckOnClose_ = true;
    bool okChecks_ = false;  // this close came from OK of the stiffener T-built-up dialog
    // False while the dialog's section could not be built (its stored row is
    // not in the table, its typed dimensions leave no web): the section in
    // force then is another profile's.
    bool sectionBuilt_ = true;

    QComboBox* cbo_ = nullptr;
    std::map<std::string, QLabel*> labels_;
    std::map<std::string, QLineEdit*> boxes_;
    QRadioButton *oclassyes_ = nullptr, *oclassno_ = nullptr;
    common::PictureBox* pic1_ = nullptr;
    QLabel* figtoscale_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

}  // namespace kolbarg

#include "common/ui/FileChooser.h"

#include <QFileDialog>

namespace common {

namespace {
std::optional<FileChoice> Run(QWidget* parent, const FileDialogSetup& setup, bool save) {
    QFileDialog dialog(parent, setup.title, setup.folder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(setup.filters);
    if (setup.filterIndex >= 1 && setup.filterIndex <= setup.filters.size()) {
        dialog.selectNameFilter(setup.filters[setup.filterIndex - 1]);
    }
    dialog.setDefaultSuffix(setup.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !setup.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    FileChoice choice;
    choice.path = dialog.selectedFiles().first();
    choice.filterIndex = static_cast<int>(setup.filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (choice.filterIndex < 1) choice.filterIndex = 1;
    return choice;
}
}  // namespace

std::optional<FileChoice> DialogFileChooser::Open(QWidget* parent, const FileDialogSetup& setup) {
    return Run(parent, setup, false);
}

std::optional<FileChoice> DialogFileChooser::Save(QWidget* parent, const FileDialogSetup& setup) {
    return Run(parent, setup, true);
}

}  // namespace common

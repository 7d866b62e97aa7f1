#include "common/ui/FileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace common {

int FilterPosition(const QStringList& filters, const QString& chosen) {
    // The dialog keeps its filters with runs of blanks made one ("OrvaS  (*.ops)"
    // shows as "OrvaS (*.ops)"): compare the texts as it shows them.
    const QString shown = chosen.simplified();
    for (qsizetype i = 0; i < filters.size(); ++i) {
        if (filters[i].simplified() == shown) return static_cast<int>(i) + 1;
    }
    return 0;
}

QString FolderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

namespace {
FileDialogSetup SetUp(const QString& title, const QString& folder, const QStringList& filters, const QString& suffix) {
    FileDialogSetup setup;
    setup.title = title;
    setup.folder = folder;
    setup.filters = filters;
    setup.defaultSuffix = suffix;
    return setup;
}
}  // namespace

std::optional<FileChoice> OpenDatabaseFile(FileChooser& files, QWidget* parent, const QString& folder,
                                           const QString& filter, const QString& suffix) {
    return files.Open(parent, SetUp("Open Database File", folder, {filter}, suffix));
}

std::optional<FileChoice> OpenCaseFile(FileChooser& files, QWidget* parent, const QString& folder,
                                       const QStringList& filters, const QString& suffix) {
    return files.Open(parent, SetUp("Open", folder, filters, suffix));
}

std::optional<FileChoice> SaveCaseFile(FileChooser& files, QWidget* parent, const QString& title, const QString& folder,
                                       const QString& filter, const QString& suffix, bool confirmOverwrite) {
    FileDialogSetup setup = SetUp(title, folder, {filter}, suffix);
    setup.confirmOverwrite = confirmOverwrite;
    return files.Save(parent, setup);
}

namespace {
std::optional<FileChoice> Run(QWidget* parent, const FileDialogSetup& setup, bool save) {
    QFileDialog dialog(parent, setup.title, setup.folder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(setup.filters);
    // Select by the dialog's own text of the filter: it is not the text given.
    const QStringList shown = dialog.nameFilters();
    if (setup.filterIndex >= 1 && setup.filterIndex <= shown.size()) {
        dialog.selectNameFilter(shown[setup.filterIndex - 1]);
    }
    dialog.setDefaultSuffix(setup.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !setup.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    FileChoice choice;
    choice.path = dialog.selectedFiles().first();
    choice.filterIndex = FilterPosition(setup.filters, dialog.selectedNameFilter());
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

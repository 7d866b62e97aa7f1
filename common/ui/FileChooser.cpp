#include "common/ui/FileChooser.h"

#include "common/core/FileNames.h"
#include "common/ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include <string>
#include <vector>

#include <unistd.h>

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
                                       const QString& filter, const QString& suffix, const QStringList& older,
                                       bool confirmOverwrite) {
    FileDialogSetup setup = SetUp(title, folder, {filter}, suffix);
    setup.replacedSuffixes = older;
    setup.confirmOverwrite = confirmOverwrite;
    return files.Save(parent, setup);
}

QString NameTooLongMessage(const QString& name, qsizetype bytes, long limit) {
    return QString(
               "can't save file - %1\nThe file name is too long: a file name may have at most %2 bytes, and this "
               "one has %3 (a letter such as \"\u00f8\" takes two). Choose a shorter name.")
        .arg(name)
        .arg(limit)
        .arg(bytes);
}

namespace {
// The folder a dialog starts in: `folder` where it is there, else the
// nearest folder above it that is, else the home folder.
QString ExistingFolder(const QString& folder) {
    if (folder.isEmpty()) return folder;
    QString path = QDir::cleanPath(folder);
    while (!QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).path();
        if (up == path) return QDir::homePath();
        path = up;
    }
    return path;
}

// Qt's own file dialog with the checks of a save: the name chosen gets the
// program's extension before Qt asks about a file already there, and a name
// the file system cannot take is refused with a word (Qt keeps the dialog
// open without one).
class CaseFileDialog : public QFileDialog {
public:
    CaseFileDialog(QWidget* parent, const FileDialogSetup& setup)
        : QFileDialog(parent, setup.title, ExistingFolder(setup.folder)), setup_(setup) {}

    void accept() override {
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptSave && !files.isEmpty() && !QFileInfo(files.first()).isDir()) {
            QString path = files.first();
            if (!setup_.defaultSuffix.isEmpty()) {
                std::vector<std::string> older;
                for (const QString& s : setup_.replacedSuffixes) older.push_back(s.toStdString());
                path =
                    QString::fromStdString(CaseFileName(path.toStdString(), setup_.defaultSuffix.toStdString(), older));
            }
            const QFileInfo info(path);
            const qsizetype bytes = QFile::encodeName(info.fileName()).size();
            long limit = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
            if (limit <= 0) limit = 255;
            if (bytes > limit) {
                ShowWarningBox(this, QCoreApplication::applicationName(), NameTooLongMessage(path, bytes, limit));
                return;  // the dialog stays open for another name
            }
            // The name box takes the name written, which Qt then asks about
            // (selectFile leaves a name box that has the focus as typed).
            if (path != files.first()) {
                auto* name = findChild<QLineEdit*>("fileNameEdit");
                if (name && QFileInfo(files.first()).absolutePath() == info.absolutePath())
                    name->setText(info.fileName());
                else selectFile(path);
            }
        }
        QFileDialog::accept();
    }

private:
    FileDialogSetup setup_;
};

std::optional<FileChoice> Run(QWidget* parent, const FileDialogSetup& setup, bool save) {
    CaseFileDialog dialog(parent, setup);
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

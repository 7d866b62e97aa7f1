#include "common/ui/FileChooser.h"

#include "common/core/FileNames.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/ScreenPlacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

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

QString ReplaceQuestion(const QString& path) {
    return QString("%1 already exists.\nDo you want to replace it?").arg(path);
}

QString NameTooLongMessage(const QString& name, qsizetype bytes, long limit) {
    return QString(
               "can't save file - %1\nThe file name is too long: a file name may have at most %2 bytes, and this "
               "one has %3 (a letter such as \"\u00f8\" takes two). Choose a shorter name.")
        .arg(name)
        .arg(limit)
        .arg(bytes);
}

QString FolderNotThereMessage(const QString& path) {
    return QString("can't save file - %1\nThe folder %2 is not there: choose a folder that is, or make it first.")
        .arg(path, QFileInfo(path).absolutePath());
}

QString NotFoundMessage(const QString& path) {
    return QString("%1\nFile not found.\nPlease verify the correct file name was given.").arg(path);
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

// Qt's own file dialog, which takes a name typed as the user means it: a
// bare name or a relative path in the folder the dialog shows, a path
// ("/home/u/w/Deck 2.5", "~/w/Deck") in the folder it names. (Qt's dialog
// takes the rows its list selected while a path was typed, the folders on
// the way, before the name box.) A save then gives the name the program's
// extension; a name the file system cannot take, or one in a folder that is
// not there, is refused with a word (Qt keeps the dialog open without one),
// and a file there under the name is replaced only with the user's word,
// asked of that file by its full path. An open finds a name typed without
// its extension ("Deck 2.5" for "Deck 2.5.kbrg").
class CaseFileDialog : public QFileDialog {
public:
    CaseFileDialog(QWidget* parent, const FileDialogSetup& setup)
        : QFileDialog(parent, setup.title, ExistingFolder(setup.folder)), setup_(setup) {}

    // The file chosen: the name checked here, else Qt's choice.
    QString Chosen() const {
        if (!chosen_.isEmpty()) return chosen_;
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : files.first();
    }

    void accept() override {
        auto* name = findChild<QLineEdit*>("fileNameEdit");
        QString path;
        // A name with double quotes is the file it names, quotes and all:
        // the dialogs choose one file, and Qt would split it as a list of
        // names in quotes and take a piece of it.
        if (name && !name->text().isEmpty() && name->text() != "..") {
            path = TypedFile(name->text());
        } else if (acceptMode() == AcceptSave && !name && !selectedFiles().isEmpty()) {
            path = QDir::cleanPath(selectedFiles().first());  // the platform's own dialog
        } else {
            return QFileDialog::accept();  // nothing typed, or "..": Qt's own steps
        }
        if (QFileInfo(path).isDir()) return GoTo(path, name);
        if (acceptMode() == AcceptOpen) return Open(path, name);
        Save(path, name);
    }

private:
    // The file a name typed in the name box stands for.
    QString TypedPath(const QString& typed) const {
        const QDir shown = directory();
        QString text = typed;
        // "~" is the home folder, unless the folder shown has a file of that name.
        if (text.startsWith('~') && !shown.exists(text) && (text.size() == 1 || text[1] == '/'))
            text = QDir::homePath() + text.mid(1);
        return QDir::cleanPath(shown.absoluteFilePath(text));
    }

    // The file of the name box. While its completion list is up, the box
    // lacks the keyboard, and the dialog writes into it the bare name of a
    // file its list selected for the path typed, in another folder than the
    // one shown: that row is the file.
    QString TypedFile(const QString& text) const {
        if (!text.contains('/')) {
            const QString shown = directory().absolutePath();
            for (const QString& file : selectedFiles()) {
                const QFileInfo row(file);
                if (row.isFile() && row.fileName() == text && row.absolutePath() != shown) return QDir::cleanPath(file);
            }
        }
        return TypedPath(text);
    }

    // A folder typed (or a name that is one): the dialog goes there.
    void GoTo(const QString& folder, QLineEdit* name) {
        setDirectory(folder);
        if (name) name->clear();
    }

    void Open(QString path, QLineEdit* name) {
        const QString withSuffix = path + "." + setup_.defaultSuffix;
        if (!QFileInfo(path).isFile() && !setup_.defaultSuffix.isEmpty() && QFileInfo(withSuffix).isFile())
            path = withSuffix;
        if (!QFileInfo(path).isFile()) {
            ShowWarningBox(this, windowTitle(), NotFoundMessage(path));
            if (name) name->setFocus();
            return;  // the dialog stays open for another name
        }
        chosen_ = path;
        QDialog::accept();  // Qt's own accept would take the list's rows again
    }

    void Save(QString path, QLineEdit* name) {
        if (!setup_.defaultSuffix.isEmpty()) {
            std::vector<std::string> older;
            for (const QString& s : setup_.replacedSuffixes) older.push_back(s.toStdString());
            path = QString::fromStdString(CaseFileName(path.toStdString(), setup_.defaultSuffix.toStdString(), older));
        }
        const QFileInfo info(path);
        if (info.isDir()) return GoTo(path, name);  // the name with its extension is a folder
        if (!QFileInfo(info.absolutePath()).isDir()) {
            ShowWarningBox(this, QCoreApplication::applicationName(), FolderNotThereMessage(path));
            return;  // the dialog stays open for another name
        }
        const qsizetype bytes = QFile::encodeName(info.fileName()).size();
        long limit = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
        if (limit <= 0) limit = 255;
        if (bytes > limit) {
            ShowWarningBox(this, QCoreApplication::applicationName(), NameTooLongMessage(path, bytes, limit));
            return;
        }
        if (setup_.confirmOverwrite && info.exists() && !MayReplace(path)) return;
        chosen_ = path;
        QDialog::accept();  // Qt's own accept would take the list's rows again
    }

    // Qt's question before a file is replaced, naming the file by its path.
    bool MayReplace(const QString& path) {
        FittingMessageBox box(QMessageBox::Warning, windowTitle(), KeepPathsTogether(ReplaceQuestion(path)),
                              QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::No);
        WidenForTitle(box);
        return box.exec() == QMessageBox::Yes;
    }

    FileDialogSetup setup_;
    QString chosen_;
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
    // Inside the screen as the program's own windows are (a large font, a
    // small screen: Qt sizes its dialog for neither).
    KeepDialogOnScreen(&dialog, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen().isEmpty()) return std::nullopt;
    FileChoice choice;
    choice.path = dialog.Chosen();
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

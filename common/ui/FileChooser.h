#pragma once
// The open and save dialogs of a window, behind an interface so that tests
// can answer them. A cancelled dialog returns nothing.
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace common {

struct FileChoice {
    QString path;
    int filterIndex = 1;  // 1-based position of the filter the user left chosen
};

struct FileDialogSetup {
    QString title;
    QString folder;       // empty: the dialog's own choice
    QStringList filters;  // "Description (*.ext)", in order
    int filterIndex = 1;
    QString defaultSuffix;  // without the point
    // Of a save: the older formats' extensions (without the point) that a
    // chosen name's is replaced by defaultSuffix; any other name not ending
    // in defaultSuffix gets it added.
    QStringList replacedSuffixes;
    bool confirmOverwrite = false;
};

// The message a save dialog shows for a file name of `bytes` bytes (in the
// file system's encoding) longer than the `limit` a name may have.
QString NameTooLongMessage(const QString& name, qsizetype bytes, long limit);

// The question a save dialog asks before it replaces the file `path`.
QString ReplaceQuestion(const QString& path);

// The message a save dialog shows for a name `path` in a folder that is not
// there.
QString FolderNotThereMessage(const QString& path);

// The message an open dialog shows for a name typed that is no file.
QString NotFoundMessage(const QString& path);

class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<FileChoice> Open(QWidget* parent, const FileDialogSetup& setup) = 0;
    virtual std::optional<FileChoice> Save(QWidget* parent, const FileDialogSetup& setup) = 0;
};

// The 1-based place in `filters` of the filter text a dialog reports as
// chosen, whatever the dialog did to its blanks; 0 when none matches.
int FilterPosition(const QStringList& filters, const QString& chosen);

// The folder of a chosen file, without a trailing separator.
QString FolderOf(const QString& path);

// The batch windows' "Open Database File" dialog, started in `folder`, for
// the files of `filter` ("Description (*.ext)") with `suffix` (without the
// point) as the default; nothing where it was cancelled.
std::optional<FileChoice> OpenDatabaseFile(FileChooser& files, QWidget* parent, const QString& folder,
                                           const QString& filter, const QString& suffix);

// A main window's File > Open: "Open", started in `folder`, for the files of
// `filters` with the first (the program's own cases) chosen and `suffix` as
// the default; nothing where it was cancelled.
std::optional<FileChoice> OpenCaseFile(FileChooser& files, QWidget* parent, const QString& folder,
                                       const QStringList& filters, const QString& suffix);

// A main window's File > Save or Save As (`title`), started in `folder`, for
// the program's case files `filter` with `suffix` as the default (a chosen
// name of an older format's extension of `older` takes it in its place); with
// `confirmOverwrite` an existing file is replaced only with the user's word.
std::optional<FileChoice> SaveCaseFile(FileChooser& files, QWidget* parent, const QString& title, const QString& folder,
                                       const QString& filter, const QString& suffix, const QStringList& older,
                                       bool confirmOverwrite);

// The platform's file dialogs. They start in the folder given where it is
// there, else in the nearest folder above it that is (never with a missing
// folder's name as the file name). A name typed is taken as a user means it:
// a bare name or a relative path in the folder the dialog shows, a path into
// another folder in that folder, double quotes and all. Qt's own save dialog gives a chosen name
// the setup's extension before it asks whether the file there (named by its
// path) is replaced, and refuses with a message a name longer than the file
// system takes or a folder that is not there.
class DialogFileChooser : public FileChooser {
public:
    std::optional<FileChoice> Open(QWidget* parent, const FileDialogSetup& setup) override;
    std::optional<FileChoice> Save(QWidget* parent, const FileDialogSetup& setup) override;
};

}  // namespace common

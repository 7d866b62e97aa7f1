#pragma once
// The case-file commands of a main window, one flow for every program: New,
// Open, a recent file, Save, Save As and a batch row taken as the case. What
// differs is given by the program: its dialogs' filters, how it reads and
// writes its files, its caption, the input record's file-name field, and how
// its controls show a new or a read case and recheck it.
//
// The flow: a command that sets the case aside asks first (UnsavedWork). A
// file that cannot be read or written is told in the program's words and
// changes nothing further. After a read or a write the caption names the
// file, the dialogs start in its folder, the recent-file list has it first
// (a current-format file other than the case's own; a name saved anew), and
// the case counts as saved.
//
// How a file is read is decided here for every program: in the format its
// extension names (in any letters), else in the one of the file type
// selected in the Open dialog; a file that does not read as that format is
// refused with a message that names it.
//
// Where a save writes is decided here for every program: a case read in an
// older format is written in the current one beside its file, under its name
// with the current extension (never over the older file, whatever the letters
// of its name); a name chosen in a dialog gets the current extension (an older
// format's replaced); and Save asks before it writes over a file that changed
// since the window read or saved it.
//
// While a file is read or written the program shows the wait cursor, and the
// window is painted first where a dialog closed over it; the file calls are
// made off the window's thread, which keeps painting, and past a moment a
// dialog names the file, its Cancel leaving the file and the case as they
// were (CaseFileWork). An open
// reads its file once, and knows it afterwards by the bytes it read; a save
// reads its file once, for the question above, and knows it afterwards by
// the bytes it wrote.
#include <QByteArray>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/core/FileFormat.h"
#include "common/core/FileNames.h"

class QWidget;

namespace common {

class FileChooser;
class Notifier;
class RecentFileMenu;
class UnsavedWork;

// What reading or writing a case file gave.
struct CaseFileOutcome {
    bool ok = false;
    std::string message{};                    // the warning shown for a failure
    std::string path{};                       // the file read or written (a name written in the current format's)
    std::string caption{};                    // the caption afterwards; empty: the program's prefix and the case's file
    FileFormat format = FileFormat::Current;  // the format read
    // Of a read that failed: the file was there and read, but is not a case
    // of the format it was read in (the message then names that format).
    bool notInFormat = false;
    bool takesFolder = true;  // the dialogs start in the file's folder afterwards
    std::string note{};       // of a file read or written all the same: what of the case the file does not take
    // Of a write: the case was made the one the file holds (what the file
    // does not take left out), and is checked anew before the note shows.
    bool caseChanged = false;
    // Of a write: the bytes the file now holds. Save knows the file by their
    // digest, so that it reads the file it wrote no more.
    std::string written{};
    // Of a read: the file's bytes as they stand on the disk (before any
    // byte-order mark is dropped or character set changed), by whose digest
    // Save knows the file: an open reads the file once.
    std::string read{};
};

// A box whose text a case file holds, and its name for the user.
struct CaseText {
    QLineEdit* box;
    std::string name;
};

class CaseFiles {
public:
    struct Program {
        std::string* file = nullptr;  // the input record's file-name field, kNewFile for a case never read or saved
        QString captionPrefix{};
        QStringList openFilters{};  // the Open dialog's entries, in the order of FileFormat
        QString saveFilter{};
        QString suffix{};  // the current format's extension, without the dot
        // Reads `path` in `format` (decided here: FormatOfFile) into the
        // case; the outcome's path is the file read, its format the one the
        // case was read in.
        std::function<CaseFileOutcome(const std::string& path, FileFormat format)> read{};
        // Writes the case in the current format to `path` (always a name
        // ending in `suffix`); the outcome's path is the file written.
        std::function<CaseFileOutcome(const std::string& path)> write{};
        // Before a file is read: what must not write into the case afterwards (open dialogs) closes.
        std::function<void()> beforeRead{};
        // New: the new-case values into the record (its file kNewFile), then into the controls.
        std::function<void()> newCase{};
        // The case rechecked and shown.
        std::function<void()> recheck{};
        // A case just read into the controls, told of what the outcome says, and rechecked.
        std::function<void(const CaseFileOutcome&)> showRead{};
        // Save and Save As: the project and identification boxes into the
        // record; gives the boxes whose texts the file holds.
        std::function<std::vector<CaseText>()> takeTexts{};
    };
    struct Window {
        QWidget* widget;
        FileChooser& files;
        Notifier& notifier;
        RecentFileMenu* const& recent;
        const std::unique_ptr<UnsavedWork>& unsaved;
        std::function<QString()> folder;                // where the file dialogs start
        std::function<void(const QString&)> setFolder;  // the folder of a file opened or saved
    };

    CaseFiles(Program program, Window window);

    // A takeTexts of a window: the texts of `project` and `identification`
    // into the input record `input`.
    template <class Input>
    static std::function<std::vector<CaseText>()> TextsInto(Input& input, QLineEdit* project,
                                                            QLineEdit* identification) {
        return [&input, project, identification] {
            input.Identification = identification->text().toStdString();
            input.Project = project->text().toStdString();
            return std::vector<CaseText>{{project, "Project name"}, {identification, "Identification"}};
        };
    }

    void New();
    void Open();
    void OpenRecent(int entry, const QString& path);
    bool Save();
    bool SaveAs();
    // After a batch row replaced the case: a new case of no file, which Save
    // asks a name for (it is never written over the file of the case before).
    void TookBatchRow();
    // The caption: the program's prefix and the case's file.
    void ShowCaption();

    // The question Save asks before it writes over `path`, changed since the
    // window read or saved it.
    static std::string ChangedFileQuestion(const std::string& path);

private:
    // Reads `path` in the format its extension names, else in `chosen`.
    void Read(const std::string& path, FileFormat chosen, bool recent);
    // What a failed read's message adds: the format tried, and why that one.
    std::string FormatTried(const FormatToRead& format, bool recent) const;
    // Takes the texts into the record; false when they hold characters the
    // file cannot keep and the user goes back to them (the first such box
    // then has the focus).
    bool TakeTexts();
    // Save As once the texts are taken: the Save As of the changed-file
    // question goes on from here, so that one command asks of the
    // characters once.
    bool SaveAsChosenName();
    bool Write(const std::string& path, bool chosen, const std::string& before);
    // The name a case is written under where the user chose `path`.
    std::string ChosenName(const std::string& path) const;
    QStringList OlderSuffixes() const;
    // The case's own file changed on disk since it was read or saved.
    bool ChangedOnDisk() const;
    // The case's own file as the bytes just read from it or written to it.
    void Remember(const std::string& bytes);
    Program program_;
    Window window_;
    std::vector<std::string> olderSuffixes_;       // of the Open dialog's older entries
    std::vector<std::string> formatExtensions_;    // each format's own, in the order of FileFormat
    FileFormat readFormat_ = FileFormat::Current;  // the format the case was read in
    // The case's own file as the window last read or wrote it (a digest of
    // its bytes); empty where there is none.
    QByteArray fileDigest_;
};

}  // namespace common

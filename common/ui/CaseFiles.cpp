#include "common/ui/CaseFiles.h"

#include "common/core/FileNames.h"
#include "common/core/HeldMessages.h"
#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "common/ui/BusyWork.h"
#include "common/ui/DesktopConventions.h"
#include "common/ui/FileChooser.h"
#include "common/ui/RecentFileMenu.h"
#include "common/ui/UnsavedWork.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <optional>
#include <utility>

namespace common {

namespace {
// Why a save stops where the file it would write under the current format's
// name is already there.
constexpr const char* kSaveTargetExists =
    "a file of this name is already there: save the case with Save As to replace it";
}  // namespace

CaseFiles::CaseFiles(Program program, Window window) : program_(std::move(program)), window_(std::move(window)) {
    // The extensions of the older formats, as the Open dialog's entries give
    // them ("Fenk case (*.fg)"); each format's own is its entry's first.
    static const QRegularExpression pattern(R"(\*\.([^\s();*]+))");
    formatExtensions_.push_back(program_.suffix.toStdString());
    for (qsizetype i = 1; i < program_.openFilters.size(); ++i) {
        for (auto it = pattern.globalMatch(program_.openFilters[i]); it.hasNext();) {
            const std::string extension = it.next().captured(1).toStdString();
            olderSuffixes_.push_back(extension);
            if (formatExtensions_.size() == static_cast<std::size_t>(i)) formatExtensions_.push_back(extension);
        }
    }
}

std::string CaseFiles::ChangedFileQuestion(const std::string& path) {
    return path +
           "\nhas been changed by another window or program since this window read or saved it.\n"
           "Write Over replaces it with the case shown here; Save As keeps it and saves the case under another name.";
}

namespace {
// A digest of the bytes of the file `path`; empty where it cannot be read.
QByteArray DigestOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    return hash.result();
}
}  // namespace

void CaseFiles::Remember(const std::string& bytes) {
    fileDigest_ = QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                           QCryptographicHash::Sha256);
}

bool CaseFiles::ChangedOnDisk() const {
    // A file gone, or one never read, holds nothing a save would replace.
    if (fileDigest_.isEmpty() || !QFileInfo::exists(QString::fromStdString(*program_.file))) return false;
    const CaseFileWork busy(window_.widget, "Save");
    QByteArray digest;
    FileCallsWork("Reading " + std::filesystem::path(*program_.file).filename().string(),
                  [&] { digest = DigestOf(*program_.file); });
    return digest != fileDigest_;
}

QStringList CaseFiles::OlderSuffixes() const {
    QStringList older;
    for (const std::string& s : olderSuffixes_) older << QString::fromStdString(s);
    return older;
}

std::string CaseFiles::ChosenName(const std::string& path) const {
    return CaseFileName(path, program_.suffix.toStdString(), olderSuffixes_);
}

void CaseFiles::ShowCaption() {
    SetCaseCaption(window_.widget, program_.captionPrefix + QString::fromStdString(*program_.file));
}

void CaseFiles::New() {
    if (!window_.unsaved->MaySetAside()) return;
    program_.newCase();
    readFormat_ = FileFormat::Current;
    fileDigest_.clear();
    // The caption names the case shown: a new one has no file yet.
    ShowCaption();
    program_.recheck();
    window_.unsaved->MarkSaved();
}

void CaseFiles::Open() {
    if (!window_.unsaved->MaySetAside()) return;
    const auto choice =
        OpenCaseFile(window_.files, window_.widget, window_.folder(), program_.openFilters, program_.suffix);
    if (!choice) return;  // cancelled: nothing changes
    Read(choice->path.toStdString(), FormatOfFilterEntry(choice->filterIndex), false);
}

void CaseFiles::OpenRecent(int entry, const QString& path) {
    // The entry's path was taken when it was chosen: a save the question
    // leads to moves the entries, never the file chosen.
    if (!window_.unsaved->MaySetAside()) return;
    const std::string chosen = path.toStdString();
    window_.recent->MoveToTop(entry, chosen, *program_.file);
    // A recent file is one of the current format (the list takes no other),
    // unless its name says otherwise.
    Read(chosen, FileFormat::Current, true);
}

std::string CaseFiles::FormatTried(const FormatToRead& format, bool recent) const {
    const auto entry = static_cast<qsizetype>(format.format) - 1;
    const std::string name = program_.openFilters.value(entry, program_.saveFilter).toStdString();
    if (format.byExtension) return "It was read as " + name + ", the format its extension names.";
    if (recent) return "It was read as " + name + ", the program's own format (its extension names none).";
    return "It was read as " + name +
           ", the file type selected in the Open dialog (its extension names none of the formats).";
}

void CaseFiles::Read(const std::string& path, FileFormat chosen, bool recent) {
    // The file's messages come over the views of the case read from it (or of
    // the case kept when it cannot be read), never over the case before.
    std::optional<HoldingNotifier::Hold> hold;
    if (auto* held = dynamic_cast<HoldingNotifier*>(&window_.notifier)) hold.emplace(*held);
    const std::string before = *program_.file;
    if (program_.beforeRead) program_.beforeRead();
    // A file is read as what its name says it is, whatever type the dialog
    // was left at; the type chosen counts for a name that says nothing.
    const FormatToRead format = FormatOfFile(path, formatExtensions_, chosen);
    CaseFileOutcome outcome;
    {
        // Busy until the file is read; what it says comes afterwards. A read
        // the user stopped leaves the case as it was.
        const CaseFileWork busy(window_.widget, "Open");
        try {
            outcome = program_.read(path, format.format);
        } catch (const RowRunCancelled&) {
            return;
        }
        if (outcome.ok) Remember(outcome.read);
    }
    if (!outcome.ok) {
        window_.notifier.Warning(outcome.notInFormat ? outcome.message + "\n" + FormatTried(format, recent)
                                                     : outcome.message);
        return;
    }
    // Only files in the current format enter the list: a recent file is
    // always read as one.
    if (!recent && outcome.format == FileFormat::Current && outcome.path != before)
        window_.recent->Opened(outcome.path);
    readFormat_ = outcome.format;
    if (outcome.takesFolder) window_.setFolder(FolderOf(QString::fromStdString(path)));
    if (outcome.caption.empty()) ShowCaption();
    else SetCaseCaption(window_.widget, QString::fromStdString(outcome.caption));
    program_.showRead(outcome);
    window_.unsaved->MarkSaved();
}

bool CaseFiles::TakeTexts() {
    const std::vector<CaseText> boxes = program_.takeTexts();
    std::vector<NamedText> texts;
    for (const CaseText& t : boxes) texts.push_back({t.name, t.box->text().toStdString()});
    if (WriteAnyway(window_.notifier, "The case file", texts, "Save the case all the same?")) return true;
    for (const CaseText& t : boxes)
        if (!CharactersWithoutWindows1252(t.box->text().toStdString()).empty()) {
            t.box->setFocus(Qt::OtherFocusReason);
            break;
        }
    return false;
}

bool CaseFiles::Save() {
    if (!TakeTexts()) return false;
    const std::string before = *program_.file;
    QString folder = window_.folder();
    if (before != kNewFile && readFormat_ == FileFormat::Current) {
        // Another window or program wrote the file since: its case is
        // replaced only with the user's word.
        bool changed = false;
        try {
            changed = ChangedOnDisk();
        } catch (const RowRunCancelled&) {
            return false;
        }
        if (changed) {
            switch (window_.notifier.AskWriteOver(ChangedFileQuestion(before))) {
            case WriteOverAnswer::WriteOver: break;
            case WriteOverAnswer::SaveAs: return SaveAsChosenName();
            case WriteOverAnswer::Cancel: return false;
            }
        }
        return Write(before, false, before);
    }
    if (before != kNewFile) {
        // A case read from an older format is written in the current one
        // beside its file, which stays as it is: a file already there under
        // that name (another case, or the older file itself) is replaced
        // only with the user's word, as Save As asks it.
        const std::string beside = CurrentFormatName(before, program_.suffix.toStdString());
        if (!QFileInfo::exists(QString::fromStdString(beside))) return Write(beside, false, before);
        folder = FolderOf(QString::fromStdString(beside));
    }
    // Save of a new case, like Save As, replaces a file already there only
    // with the user's word.
    const auto choice = SaveCaseFile(window_.files, window_.widget, "Save", folder, program_.saveFilter,
                                     program_.suffix, OlderSuffixes(), true);
    if (!choice) return false;
    return Write(choice->path.toStdString(), true, before);
}

bool CaseFiles::SaveAs() { return TakeTexts() && SaveAsChosenName(); }

bool CaseFiles::SaveAsChosenName() {
    const std::string before = *program_.file;
    const auto choice = SaveCaseFile(window_.files, window_.widget, "Save As", window_.folder(), program_.saveFilter,
                                     program_.suffix, OlderSuffixes(), true);
    if (!choice) return false;
    return Write(choice->path.toStdString(), true, before);
}

bool CaseFiles::Write(const std::string& path, bool chosen, const std::string& before) {
    std::string target = path;
    if (chosen) {
        // A chosen name is written under the current format's extension: a
        // file already there under that name was not the one the user chose.
        target = ChosenName(path);
        if (target != path && QFileInfo::exists(QString::fromStdString(target))) {
            window_.notifier.Warning(FileMessage("can't save file", target, kSaveTargetExists));
            return false;
        }
    }
    CaseFileOutcome outcome;
    {
        // A save the user stopped leaves the file as it was, the case unsaved.
        const CaseFileWork busy(window_.widget, chosen ? "Save As" : "Save");
        try {
            outcome = program_.write(target);
        } catch (const RowRunCancelled&) {
            return false;
        }
    }
    if (!outcome.ok) {
        window_.notifier.Warning(outcome.message);
        return false;
    }
    readFormat_ = FileFormat::Current;
    Remember(outcome.written);
    // The window shows the case the file now holds before anything is said of it.
    if (outcome.caseChanged) program_.recheck();
    if (outcome.caption.empty()) ShowCaption();
    else SetCaseCaption(window_.widget, QString::fromStdString(outcome.caption));
    window_.unsaved->MarkSaved();
    if (!outcome.note.empty()) window_.notifier.Warning(outcome.note);
    if (!chosen) return true;  // the case's own file: the folder and the list stay
    window_.setFolder(FolderOf(QString::fromStdString(outcome.path)));
    // A name saved anew enters the list as written (with the current
    // format's extension).
    if (outcome.path != before) window_.recent->Saved(outcome.path);
    return true;
}

void CaseFiles::TookBatchRow() {
    *program_.file = kNewFile;
    readFormat_ = FileFormat::Current;
    fileDigest_.clear();
    ShowCaption();
    window_.unsaved->MarkSaved();
}

}  // namespace common

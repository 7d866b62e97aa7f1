#include "common/ui/CaseFiles.h"

#include "common/core/HeldMessages.h"
#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "common/ui/DesktopConventions.h"
#include "common/ui/FileChooser.h"
#include "common/ui/RecentFileMenu.h"
#include "common/ui/UnsavedWork.h"

#include <QFileInfo>

#include <optional>
#include <utility>

namespace common {

namespace {
// Why a save stops where the file it would write under the current format's
// name is already there.
constexpr const char* kSaveTargetExists =
    "a file of this name is already there: save the case with Save As to replace it";
}  // namespace

CaseFiles::CaseFiles(Program program, Window window) : program_(std::move(program)), window_(std::move(window)) {}

void CaseFiles::ShowCaption() {
    SetCaseCaption(window_.widget, program_.captionPrefix + QString::fromStdString(*program_.file));
}

void CaseFiles::New() {
    if (!window_.unsaved->MaySetAside()) return;
    program_.newCase();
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
    if (!window_.unsaved->MaySetAside()) return;
    const std::string chosen = path.toStdString();
    window_.recent->MoveToTop(entry, chosen, *program_.file);
    // A recent file is always read as the current format.
    Read(chosen, FileFormat::Current, true);
}

void CaseFiles::Read(const std::string& path, FileFormat format, bool recent) {
    // The file's messages come over the views of the case read from it (or of
    // the case kept when it cannot be read), never over the case before.
    std::optional<HoldingNotifier::Hold> hold;
    if (auto* held = dynamic_cast<HoldingNotifier*>(&window_.notifier)) hold.emplace(*held);
    const std::string before = *program_.file;
    if (program_.beforeRead) program_.beforeRead();
    const CaseFileOutcome outcome = program_.read(path, format);
    if (!outcome.ok) {
        window_.notifier.Warning(outcome.message);
        return;
    }
    // Only files in the current format enter the list: a recent file is
    // always read as one.
    if (!recent && outcome.format == FileFormat::Current && outcome.path != before)
        window_.recent->Opened(outcome.path);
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
    if (before != kNewFile) {
        // A case read from an older format is written in the current one
        // beside its file: a file already there under that name is another
        // case, replaced only with the user's word, as Save As asks it.
        const std::string other = OtherFileWritten(before);
        if (other.empty()) return Write(before, false, before);
        folder = FolderOf(QString::fromStdString(other));
    }
    // Save of a new case, like Save As, replaces a file already there only
    // with the user's word.
    const auto choice =
        SaveCaseFile(window_.files, window_.widget, "Save", folder, program_.saveFilter, program_.suffix, true);
    if (!choice) return false;
    return Write(choice->path.toStdString(), true, before);
}

bool CaseFiles::SaveAs() {
    if (!TakeTexts()) return false;
    const std::string before = *program_.file;
    const auto choice = SaveCaseFile(window_.files, window_.widget, "Save As", window_.folder(), program_.saveFilter,
                                     program_.suffix, true);
    if (!choice) return false;
    return Write(choice->path.toStdString(), true, before);
}

std::string CaseFiles::OtherFileWritten(const std::string& path) const {
    const std::string target = program_.savedAs ? program_.savedAs(path) : path;
    return target != path && QFileInfo::exists(QString::fromStdString(target)) ? target : std::string();
}

bool CaseFiles::Write(const std::string& path, bool chosen, const std::string& before) {
    // A name of an older format is written under the current format's: a
    // file already there under that name was not the one the user chose.
    if (const std::string other = OtherFileWritten(path); !other.empty()) {
        window_.notifier.Warning(FileMessage("can't save file", other, kSaveTargetExists));
        return false;
    }
    const CaseFileOutcome outcome = program_.write(path);
    if (!outcome.ok) {
        window_.notifier.Warning(outcome.message);
        return false;
    }
    if (outcome.caption.empty()) ShowCaption();
    else SetCaseCaption(window_.widget, QString::fromStdString(outcome.caption));
    window_.unsaved->MarkSaved();
    if (!outcome.note.empty()) window_.notifier.Warning(outcome.note);
    if (!chosen) return true;  // the case's own file: the folder and the list stay
    window_.setFolder(FolderOf(QString::fromStdString(outcome.path)));
    // A name saved anew enters the list as written (an older format's
    // extension replaced by the current one's).
    if (path != before) window_.recent->Saved(outcome.path);
    return true;
}

void CaseFiles::TookBatchRow() {
    *program_.file = kNewFile;
    ShowCaption();
    window_.unsaved->MarkSaved();
}

}  // namespace common

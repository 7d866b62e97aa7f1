/*
 * Turns the main window's Open, recent-file and Save commands into calls of the input-file readers
 * and writer, and their results into an outcome the window acts on. OpenInputFile picks the reader
 * by format and maps each InputFileError kind to a status and a message; OpenRecentFile reuses it
 * for the current format. SaveInputFile writes the case and, only once the file is saved, drops
 * the oldest format's local forces and says so.
 */
#include "kolbarg/files/FileCommands.h"

#include <filesystem>

#include "common/core/NumberFormat.h"
#include "common/core/TextFile.h"
#include "common/core/ValueText.h"
#include "kolbarg/files/InputFiles.h"

namespace kolbarg {

namespace {

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

}  // namespace

OpenOutcome OpenInputFile(GirderState& state, const std::string& path, FileFormat format) {
    OpenOutcome o;
    // Taken before reading, because a successful read sets CurrentFile to the path and the
    // comparison would then always hold.
    const bool sameFile = path == state.Input.CurrentFile;
    const InputFileTables tables{state.Materials, state.Profiles, state.DecimalSeparator};
    try {
        switch (format) {
        case FileFormat::Current: o.note = ReadInputFile(path, state.Input, tables, &o.read); break;
        case FileFormat::Old: o.note = ReadOldInputFile(path, state.Input, tables, &o.read); break;
        case FileFormat::Oldest: o.note = ReadOldestInputFile(path, state.Input, tables, &o.read); break;
        }
    } catch (const InputFileError& e) {
        if (e.kind() == InputFileError::Kind::NotFound) {
            o.status = OpenOutcome::Status::NotFound;
            o.message = kCantFindFile + path;
            // Only a missing file moves the current file; the record itself is untouched, so a
            // later Save writes the case to this path.
            state.Input.CurrentFile = path;
        } else {
            o.status = OpenOutcome::Status::Bad;
            o.message = common::FileMessage(kErrorInInputFile, path, e.what());
            // An unreadable file is Bad too, but only Kind::Bad marks it as read yet not in the
            // format tried.
            o.notInFormat = e.kind() == InputFileError::Kind::Bad;
        }
        return o;
    }
    o.caption = FileCaption(path);
    if (format == FileFormat::Current) {
        o.folder = FolderOf(path);
        o.addToRecent = !sameFile;
    }
    return o;
}

OpenOutcome OpenRecentFile(GirderState& state, const std::string& path) {
    OpenOutcome o = OpenInputFile(state, path, FileFormat::Current);
    o.addToRecent = false;
    if (o.opened()) o.folder = FolderOf(path);
    return o;
}

SaveOutcome SaveInputFile(GirderState& state, const std::string& path) {
    SaveOutcome o;
    const std::string& written = path;
    try {
        o.written = WriteInputFile(written, state.Input);
    } catch (const InputFileError& e) {
        o.message = common::FileMessage(kCantSaveFile, path, e.what());
        return o;
    }
    o.saved = true;
    o.path = written;
    o.caption = FileCaption(written);
    o.folder = FolderOf(written);
    // The local forces of an oldest-format case have no place in the
    // current format: the file is the case without them.
    LocalForces& f = state.Input.LegacyLocalForces;
    // Reached only after a successful write, so a failed save keeps the forces; all three zero
    // means there is nothing to drop or report.
    if (f.SupportMoment != 0 || f.FieldMoment != 0 || f.ShearForce != 0) {
        // The forces the file held, named with their digits.
        const auto n = [&state](auto v) { return common::ValueText(v, "0.0", state.DecimalSeparator); };
        o.note = "The local forces of the QuenG case (support moment " + n(f.SupportMoment) + " kNm, field moment " +
                 n(f.FieldMoment) + " kNm, shear force " + n(f.ShearForce) +
                 " kN) are not kept in a .kbrg file: " + written +
                 " holds the case without them, and opened again it is checked without them.";
        // The window shows and prints what the file holds, under its name.
        f = {};
        o.caseChanged = true;
    }
    return o;
}

}  // namespace kolbarg

// The plate programs' readers. Kolbar1: ".kbr1", ".op1", ".qn1" through
// Open, then the check and a Save that must open again; ".orva1i" read, its
// first row loaded and the result file written. Kolbar2: ".kbr2", ".op2",
// ".qn2" through Open, the check and a Save that must open again as the
// same case.
#include "tests/fuzz/FuzzReaders.h"

#include "common/core/CheckedMath.h"
#include "common/core/Notifier.h"
#include "kolbar1/engine/PlateCheck.h"
#include "kolbar1/files/BatchFiles.h"
#include "kolbar1/files/InputFiles.h"
#include "kolbar2/engine/StripCheck.h"
#include "kolbar2/files/InputFiles.h"

namespace mervane::fuzz {

namespace {

// Built once. Unlike the girder and stiffener cases, the defaults are set before the materials are
// read, so plate yield is derived from the default input's material index.
const kolbar1::Plate1State& NewPlateFieldCase() {
    static const kolbar1::Plate1State fresh = [] {
        kolbar1::Plate1State state;
        kolbar1::SetDefaultInput(state);
        if (!common::ReadMaterials(DataFolder(), state.Materials)) FuzzFault("the shipped tables cannot be read");
        kolbar1::PlateYield(state, state.Input.MaterialIndex);
        return state;
    }();
    return fresh;
}

std::optional<std::string> ResavePlateFieldFile(std::string_view bytes, kolbar1::FileFormat format,
                                                const char* extension) {
    // Each run copies the fresh plate case, so no state carries over between inputs.
    kolbar1::Plate1State state = NewPlateFieldCase();
    common::SilentNotifier notifier;
    const auto file = ScratchFile(std::string("case.") + extension, bytes);
    // A file the reader rejects ends the run with nullopt.
    if (!kolbar1::OpenInputFile(state, file.string(), format).ok) return std::nullopt;
    kolbar1::Recalculate(state, notifier);
    // The target path is kept as a string, and the bytes are read back from it rather than from a
    // path the write reports.
    const std::string target = ScratchPath("saved.kbr1").string();
    const auto saved = kolbar1::WriteInputFile(state, target);
    if (!saved.ok) FuzzFault("the case read cannot be saved: " + saved.message);
    ExpectNoNonNumbers(WrittenBytes(target), "the saved .kbr1 file", bytes);
    kolbar1::Plate1State again = NewPlateFieldCase();
    // The saved file is reopened as the current format into a second fresh copy, so older formats
    // are judged by their .kbr1 form.
    const auto reopened = kolbar1::OpenInputFile(again, target, kolbar1::FileFormat::Current);
    if (!reopened.ok) FuzzFault("the saved case does not open again: " + reopened.message);
    kolbar1::Recalculate(again, notifier);
    const std::string first = WrittenBytes(target);
    // The saved bytes must equal what the reopened input would write; otherwise Save and Open
    // disagree for this case.
    ExpectSameCase(first, kolbar1::InputFileBytes(again.Input));
    return first;
}

// Built once, defaults first, then the materials, then plate yield for the strip program.
const kolbar2::Plate2State& NewStripCase() {
    static const kolbar2::Plate2State fresh = [] {
        kolbar2::Plate2State state;
        kolbar2::SetDefaultInput(state);
        if (!common::ReadMaterials(DataFolder(), state.Materials)) FuzzFault("the shipped tables cannot be read");
        kolbar2::PlateYield(state);
        return state;
    }();
    return fresh;
}

std::optional<std::string> ResaveStripFile(std::string_view bytes, kolbar2::FileFormat format, const char* extension) {
    kolbar2::Plate2State state = NewStripCase();
    common::SilentNotifier notifier;
    const auto file = ScratchFile(std::string("case.") + extension, bytes);
    // As with the other programs, rejected bytes return nullopt and only a case that opens goes
    // through save and reopen.
    if (!kolbar2::OpenInputFile(file, format, state).ok) return std::nullopt;
    kolbar2::Recalculate(state, notifier);
    const auto target = ScratchPath("saved.kbr2");
    const auto saved = kolbar2::WriteInputFile(target, state);
    if (!saved.ok) FuzzFault("the case read cannot be saved: " + saved.message);
    ExpectNoNonNumbers(WrittenBytes(target), "the saved .kbr2 file", bytes);
    // A second fresh copy receives the reopened file, so the comparison depends on the saved file
    // alone.
    kolbar2::Plate2State again = NewStripCase();
    const auto reopened = kolbar2::OpenInputFile(target, kolbar2::FileFormat::Current, again);
    if (!reopened.ok) FuzzFault("the saved case does not open again: " + reopened.message);
    kolbar2::Recalculate(again, notifier);
    const std::string first = WrittenBytes(target);
    // The saved bytes and the bytes the reopened input would write must match.
    ExpectSameCase(first, kolbar2::InputFileBytes(again.Input));
    return first;
}

}  // namespace

std::optional<std::string> ResaveKbr1(std::string_view b) {
    return ResavePlateFieldFile(b, kolbar1::FileFormat::Current, "kbr1");
}
std::optional<std::string> ResaveOp1(std::string_view b) {
    return ResavePlateFieldFile(b, kolbar1::FileFormat::Old, "op1");
}
std::optional<std::string> ResaveQn1(std::string_view b) {
    return ResavePlateFieldFile(b, kolbar1::FileFormat::Oldest, "qn1");
}
bool FeedKbr1(std::string_view b) { return ResaveKbr1(b).has_value(); }
bool FeedOp1(std::string_view b) { return ResaveOp1(b).has_value(); }
bool FeedQn1(std::string_view b) { return ResaveQn1(b).has_value(); }

// This batch table lives inside the state as state.Batch, not in a separate table as in the
// stiffener feed.
bool FeedOrva1i(std::string_view bytes) {
    kolbar1::Plate1State state = NewPlateFieldCase();
    common::SilentNotifier notifier;
    const auto file = ScratchFile("batch.orva1i", bytes);
    if (!kolbar1::ReadBatchInput(state, file.string()).ok) return false;
    // A negative row means no data row, so nothing is loaded and the results are written from the
    // default case.
    const int first = kolbar1::FirstDataRow(state.Batch);
    if (first >= 0) kolbar1::LoadBatchRow(state, first, notifier);
    // The result path is derived from the batch file name kept in the state, and the written bytes
    // are read back from that path.
    const std::string results = kolbar1::ResultsPath(state.Batch.FileName);
    const auto written = kolbar1::WriteBatchResults(state, results, notifier);
    if (!written.ok) FuzzFault("the result file cannot be written: " + written.message);
    ExpectNoNonNumbers(WrittenBytes(results), "the .orva1o result file", bytes);
    return true;
}

std::optional<std::string> ResaveKbr2(std::string_view b) {
    return ResaveStripFile(b, kolbar2::FileFormat::Current, "kbr2");
}
std::optional<std::string> ResaveOp2(std::string_view b) { return ResaveStripFile(b, kolbar2::FileFormat::Old, "op2"); }
std::optional<std::string> ResaveQn2(std::string_view b) {
    return ResaveStripFile(b, kolbar2::FileFormat::Oldest, "qn2");
}
bool FeedKbr2(std::string_view b) { return ResaveKbr2(b).has_value(); }
bool FeedOp2(std::string_view b) { return ResaveOp2(b).has_value(); }
bool FeedQn2(std::string_view b) { return ResaveQn2(b).has_value(); }

}  // namespace mervane::fuzz

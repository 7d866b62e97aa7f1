// The stiffener program's readers: ".kbrs", ".ops", ".qns" through Open, then
// the check and a Save that must open again as the same case; ".tolmi" read, its first row
// loaded and the result file written.
#include "tests/fuzz/FuzzReaders.h"

#include "common/core/CheckedMath.h"
#include "common/core/Notifier.h"
#include "kolbars/engine/Recalculate.h"
#include "kolbars/engine/StiffenerProfile.h"
#include "kolbars/files/BatchFiles.h"
#include "kolbars/files/InputFiles.h"

namespace mervane::fuzz {

namespace {

// Built once, like the girder case. After the defaults, plate yield, the stiffener profile for the
// default profile type and member yield are derived in that order, so each copy starts with these
// values already in place.
const kolbars::StiffenerState& NewStiffenerCase() {
    static const kolbars::StiffenerState fresh = [] {
        kolbars::StiffenerState state;
        if (!common::ReadMaterials(DataFolder(), state.Materials) ||
            !common::ReadProfileTables(DataFolder(), state.Profiles))
            FuzzFault("the shipped tables cannot be read");
        state.MemberMaterials = state.Materials;
        kolbars::SetDefaultInput(state);
        kolbars::PlateYield(state);
        kolbars::SetStiffenerProfile(state, state.Input.ProfileType);
        kolbars::MemberYield(state);
        return state;
    }();
    return fresh;
}

// The window's recalculation: a step that cannot be evaluated is shown as a
// failure, which is no fault.
void Recheck(kolbars::StiffenerState& state) {
    common::SilentNotifier notifier;
    try {
        // Only CalcFailure is swallowed; any other exception still reaches the fuzzer.
        kolbars::Recalculate(state, notifier);
    } catch (const common::CalcFailure&) {
    }
}

std::optional<std::string> ResaveStiffenerFile(std::string_view bytes, kolbars::FileFormat format,
                                               const char* extension) {
    kolbars::StiffenerState state = NewStiffenerCase();
    const auto file = ScratchFile(std::string("case.") + extension, bytes);
    // A rejected file returns nullopt before any recalculation or save.
    if (!kolbars::OpenInputFile(file, format, state).ok) return std::nullopt;
    Recheck(state);
    const auto saved = kolbars::WriteInputFile(ScratchPath("saved.kbrs"), state);
    // Both the message and the detail go into the fault text, so the report shows why the write
    // failed.
    if (!saved.ok) FuzzFault("the case read cannot be saved: " + saved.message + " " + saved.detail);
    ExpectNoNonNumbers(WrittenBytes(saved.path), "the saved .kbrs file", bytes);
    kolbars::StiffenerState again = NewStiffenerCase();
    // The saved file is reopened as the current format whatever format the input had, so .ops and
    // .qns cases are judged by their .kbrs form.
    const auto reopened = kolbars::OpenInputFile(saved.path, kolbars::FileFormat::Current, again);
    if (!reopened.ok) FuzzFault("the saved case does not open again: " + reopened.message + " " + reopened.detail);
    Recheck(again);
    const std::string first = WrittenBytes(saved.path);
    // The expected bytes come from the reopened input together with its current stiffener, so both
    // must survive the save and reopen for the case to match.
    ExpectSameCase(first, kolbars::InputFileBytes(again.Input, again.CurrentStiffener));
    return first;
}

}  // namespace

std::optional<std::string> ResaveKbrs(std::string_view b) {
    return ResaveStiffenerFile(b, kolbars::FileFormat::Current, "kbrs");
}
std::optional<std::string> ResaveOps(std::string_view b) {
    return ResaveStiffenerFile(b, kolbars::FileFormat::Old, "ops");
}
std::optional<std::string> ResaveQns(std::string_view b) {
    return ResaveStiffenerFile(b, kolbars::FileFormat::Oldest, "qns");
}
bool FeedKbrs(std::string_view b) { return ResaveKbrs(b).has_value(); }
bool FeedOps(std::string_view b) { return ResaveOps(b).has_value(); }
bool FeedQns(std::string_view b) { return ResaveQns(b).has_value(); }

// The batch file is read into a table that is kept apart from the stiffener state.
bool FeedTolmi(std::string_view bytes) {
    kolbars::StiffenerState state = NewStiffenerCase();
    common::SilentNotifier notifier;
    kolbars::BatchTable table;
    const auto file = ScratchFile("batch.tolmi", bytes);
    if (!kolbars::ReadBatchInput(file, state, table, notifier).ok) return false;
    // A negative row means the table has no data row. No row is then loaded, and the result file
    // is still written from the state as it stands.
    const int first = kolbars::FirstDataRow(table);
    if (first >= 0) kolbars::LoadBatchRow(state, table, first);
    // The result file is written from the batch file, the state and the table together.
    const auto written = kolbars::WriteBatchResults(file, state, table);
    if (!written.ok) FuzzFault("the result file cannot be written: " + written.message + " " + written.detail);
    ExpectNoNonNumbers(WrittenBytes(written.path), "the .tolmo result file", bytes);
    return true;
}

}  // namespace mervane::fuzz

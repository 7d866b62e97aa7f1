// The girder program's readers: ".kbrg", ".fg", ".qng" through Open, then the
// check and a Save that must open again as the same case; ".fenki" through the batch window's
// Open and the writing of its result file.
#include "tests/fuzz/FuzzReaders.h"

#include "common/core/Notifier.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/files/BatchCommands.h"
#include "kolbarg/files/BatchInput.h"
#include "kolbarg/files/FileCommands.h"
#include "kolbarg/files/InputFiles.h"

namespace mervane::fuzz {

namespace {

// Builds the starting case once, on first use, and every later call returns that same unchanging
// object. Failing to read the shipped material or profile tables is a fuzz fault rather than a
// rejected input, since no input can be checked without them.
const kolbarg::GirderState& NewGirderCase() {
    static const kolbarg::GirderState fresh = [] {
        kolbarg::GirderState state;
        if (!common::ReadMaterials(DataFolder(), state.Materials) ||
            !common::ReadProfileTables(DataFolder(), state.Profiles))
            FuzzFault("the shipped tables cannot be read");
        // The member materials start as a copy of the material table just read, before the default
        // input is set.
        state.MemberMaterials = state.Materials;
        kolbarg::SetDefaultInput(state);
        return state;
    }();
    return fresh;
}

std::optional<std::string> ResaveGirderFile(std::string_view bytes, kolbarg::FileFormat format, const char* extension) {
    // Each run works on its own copy of the fresh case, so nothing one input leaves in the state
    // reaches the next.
    kolbarg::GirderState state = NewGirderCase();
    common::SilentNotifier notifier;
    const auto file = ScratchFile(std::string("case.") + extension, bytes);
    // Bytes the reader rejects end the run with nullopt. Only a file that opens must go on to
    // recalculate, save and reopen.
    if (!kolbarg::OpenInputFile(state, file.string(), format).opened()) return std::nullopt;
    kolbarg::Recalculate(state, notifier);
    const auto saved = kolbarg::SaveInputFile(state, ScratchPath("saved.kbrg").string());
    if (!saved.saved) FuzzFault("the case read cannot be saved: " + saved.message);
    ExpectNoNonNumbers(WrittenBytes(saved.path), "the saved .kbrg file", bytes);
    // The saved file is opened into a second fresh copy, not the first state, so the comparison
    // shows only what the saved file carries.
    kolbarg::GirderState again = NewGirderCase();
    const auto reopened = kolbarg::OpenInputFile(again, saved.path, kolbarg::FileFormat::Current);
    if (!reopened.opened()) FuzzFault("the saved case does not open again: " + reopened.message);
    kolbarg::Recalculate(again, notifier);
    // The saved bytes are taken from disk and compared with the bytes the reopened input would
    // write; any difference means Save and Open disagree. The saved bytes are also what the Resave
    // functions return.
    const std::string first = WrittenBytes(saved.path);
    ExpectSameCase(first, kolbarg::InputFileBytes(again.Input));
    return first;
}

}  // namespace

std::optional<std::string> ResaveKbrg(std::string_view b) {
    return ResaveGirderFile(b, kolbarg::FileFormat::Current, "kbrg");
}
std::optional<std::string> ResaveFg(std::string_view b) { return ResaveGirderFile(b, kolbarg::FileFormat::Old, "fg"); }
std::optional<std::string> ResaveQng(std::string_view b) {
    return ResaveGirderFile(b, kolbarg::FileFormat::Oldest, "qng");
}
// Each Feed reports only whether the reader took the bytes; faults inside the resave stop the run
// on their own.
bool FeedKbrg(std::string_view b) { return ResaveKbrg(b).has_value(); }
bool FeedFg(std::string_view b) { return ResaveFg(b).has_value(); }
bool FeedQng(std::string_view b) { return ResaveQng(b).has_value(); }

// The batch path has no reopen step: a batch file that opens must yield a result file that is
// written and holds no non-numbers.
bool FeedFenki(std::string_view bytes) {
    kolbarg::GirderState state = NewGirderCase();
    common::SilentNotifier notifier;
    kolbarg::BatchTable table;
    const auto file = ScratchFile("batch.fenki", bytes);
    if (!kolbarg::OpenBatchFile(file, table, state, notifier).opened()) return false;
    const auto saved = kolbarg::SaveBatchResults(table, state, notifier, '.');
    if (!saved.saved()) FuzzFault("the result file cannot be written: " + saved.message);
    ExpectNoNonNumbers(WrittenBytes(saved.resultPath), "the .fenko result file", bytes);
    return true;
}

}  // namespace mervane::fuzz

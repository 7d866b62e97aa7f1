// The girder program's readers: ".kbrg", ".fg", ".qng" through Open, then the
// check and a Save that must open again; ".fenki" through the batch window's
// Open and the writing of its result file.
#include "tests/fuzz/FuzzReaders.h"

#include "common/core/Notifier.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/files/BatchCommands.h"
#include "kolbarg/files/BatchInput.h"
#include "kolbarg/files/FileCommands.h"

namespace mervane::fuzz {

namespace {

const kolbarg::GirderState& NewGirderCase() {
    static const kolbarg::GirderState fresh = [] {
        kolbarg::GirderState state;
        if (!common::ReadMaterials(DataFolder(), state.Materials) ||
            !common::ReadProfileTables(DataFolder(), state.Profiles))
            FuzzFault("the shipped tables cannot be read");
        state.MemberMaterials = state.Materials;
        kolbarg::SetDefaultInput(state);
        return state;
    }();
    return fresh;
}

bool FeedGirderFile(std::string_view bytes, kolbarg::FileFormat format, const char* extension) {
    kolbarg::GirderState state = NewGirderCase();
    common::SilentNotifier notifier;
    const auto file = ScratchFile(std::string("case.") + extension, bytes);
    if (!kolbarg::OpenInputFile(state, file.string(), format).opened()) return false;
    kolbarg::Recalculate(state, notifier);
    const auto saved = kolbarg::SaveInputFile(state, ScratchPath("saved.kbrg").string());
    if (!saved.saved) FuzzFault("the case read cannot be saved: " + saved.message);
    ExpectNoNonNumbers(WrittenBytes(saved.path), "the saved .kbrg file", bytes);
    kolbarg::GirderState again = NewGirderCase();
    const auto reopened = kolbarg::OpenInputFile(again, saved.path, kolbarg::FileFormat::Current);
    if (!reopened.opened()) FuzzFault("the saved case does not open again: " + reopened.message);
    return true;
}

}  // namespace

bool FeedKbrg(std::string_view b) { return FeedGirderFile(b, kolbarg::FileFormat::Current, "kbrg"); }
bool FeedFg(std::string_view b) { return FeedGirderFile(b, kolbarg::FileFormat::Old, "fg"); }
bool FeedQng(std::string_view b) { return FeedGirderFile(b, kolbarg::FileFormat::Oldest, "qng"); }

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

// kolbarg-batch FILE.fenki: runs a girder batch file without windows, through
// the batch window's own open and save commands, and writes the result file
// beside it. Test infrastructure: the tables are read from the program's own
// folder as the girder program reads them.
#include <filesystem>
#include <iostream>
#include <string>

#include "common/core/Materials.h"
#include "common/core/ProfileTables.h"
#include "kolbarg/engine/GirderState.h"
#include "kolbarg/files/BatchCommands.h"
#include "tests/common/BatchToolUsage.h"

namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    const fs::path self = fs::canonical("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return fs::absolute(argv0).parent_path();
}

constexpr const char* kUsage =
    "usage: kolbarg-batch FILE.fenki\n"
    "Runs the girder batch file FILE.fenki and writes its results to FILE.fenko beside it.\n";

// Warnings of the check (geometry corrections and the like) go to stderr.
class StderrNotifier : public common::Notifier {
public:
    void Warning(const std::string& text) override { std::cerr << "warning: " << text << "\n"; }
};

}  // namespace

int main(int argc, char** argv) {
    if (const auto help = batchtool::AnswerHelp(argc, argv, kUsage)) return *help;
    if (argc != 2) return batchtool::WrongArguments(kUsage);
    const fs::path folder = ProgramFolder(argv[0]);
    kolbarg::GirderState state;
    // Every table is read and each one refused named; without the material
    // table nothing runs, while a profile table refused stops only the rows
    // whose profiles it holds (they name it).
    const auto materials = common::ReadMaterials(folder, state.Materials);
    common::TablesRead tables;
    tables.Add(materials);
    tables.Add(common::ReadProfileTables(folder, state.Profiles));
    if (!tables) std::cerr << common::DatabaseFileMessage(tables) << "\n";
    if (!materials) return 1;
    state.MemberMaterials = state.Materials;
    kolbarg::SetDefaultInput(state);

    StderrNotifier notifier;
    kolbarg::BatchTable table;
    const auto opened = kolbarg::OpenBatchFile(argv[1], table, state, notifier);
    if (!opened.opened()) {
        std::cerr << opened.message << "\n";
        return 1;
    }
    if (!opened.rowMessage.empty()) std::cerr << "warning: " << opened.rowMessage << "\n";
    const bool lost = batchtool::SayLostCharacters(kolbarg::BatchResultTexts(table), table.Encoding.charset);
    const auto saved = kolbarg::SaveBatchResults(table, state, notifier, '.');
    if (!saved.saved()) {
        std::cerr << saved.message << "\n";
        return 1;
    }
    std::cout << saved.resultPath.string() << "\n";
    return lost ? batchtool::kCharactersLost : 0;
}

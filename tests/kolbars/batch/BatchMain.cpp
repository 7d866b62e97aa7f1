// kolbars-batch FILE.tolmi: runs a batch file through the batch window's own
// code (read the batch table, run every row, write the result file) and
// writes FILE.tolmo beside it. A test tool, not part of the product. The
// tables are read from the folder of this program, as the program does.
#include <filesystem>
#include <iostream>
#include <string>

#include "common/core/CheckedMath.h"
#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "common/core/ProfileTables.h"
#include "kolbars/engine/StiffenerState.h"
#include "kolbars/files/BatchFiles.h"
#include "tests/common/BatchToolUsage.h"

namespace {

constexpr const char* kUsage =
    "usage: kolbars-batch FILE.tolmi\n"
    "Runs the stiffener batch file FILE.tolmi and writes its results to FILE.tolmo beside it.\n";

class PrintingNotifier : public common::Notifier {
public:
    void Warning(const std::string& text) override { std::cerr << text << '\n'; }
};

std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return std::filesystem::absolute(argv0).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto help = batchtool::AnswerHelp(argc, argv, kUsage)) return *help;
    if (argc != 2) return batchtool::WrongArguments(kUsage);
    const std::filesystem::path folder = ProgramFolder(argv[0]);
    kolbars::StiffenerState state;
    // Every table is read and each one refused named; without the material
    // table nothing runs, while a profile table refused stops only the rows
    // whose profiles it holds (they name it).
    const common::TableRead materials = common::ReadMaterials(folder, state.Materials);
    common::TablesRead tables;
    tables.Add(materials);
    tables.Add(common::ReadProfileTables(folder, state.Profiles));
    if (!tables) std::cerr << common::DatabaseFileMessage(tables) << '\n';
    if (!materials) return 1;
    state.MemberMaterials = state.Materials;
    kolbars::SetDefaultInput(state);
    kolbars::PlateYield(state);
    try {
        kolbars::SetStiffenerProfile(state, state.Input.ProfileType);
    } catch (const common::CalcFailure&) {
        // The new case's profile is of a table refused: each row sets its own.
        if (tables) throw;
    }

    PrintingNotifier notifier;
    kolbars::BatchTable table;
    const std::filesystem::path batch = argv[1];
    const kolbars::BatchOutcome read = kolbars::ReadBatchInput(batch, state, table, notifier);
    if (!read.ok) {
        std::cerr << read.message << '\n' << read.detail << '\n';
        return 1;
    }
    const bool lost = batchtool::SayLostCharacters(kolbars::BatchResultTexts(table), table.Encoding.charset);
    const kolbars::BatchWriteOutcome written = kolbars::WriteBatchResults(batch, state, table);
    if (!written.ok) {
        std::cerr << written.message << '\n' << written.detail << '\n';
        return 1;
    }
    std::cout << written.path.string() << '\n';
    return lost ? batchtool::kCharactersLost : 0;
}

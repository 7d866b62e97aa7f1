// kolbar1-batch FILE.orva1i [--decimal-comma]
//
// Test program: runs a batch file through the code the batch window uses
// (read the file, load the first data row, write the results file) and
// writes FILE.orva1o beside it. Not installed; not part of the product.
#include <filesystem>
#include <iostream>
#include <string>

#include "common/core/Materials.h"
#include "common/core/NumberParse.h"
#include "kolbar1/engine/PlateCheck.h"
#include "kolbar1/files/BatchFiles.h"
#include "tests/common/BatchToolUsage.h"

namespace {

constexpr const char* kUsage =
    "usage: kolbar1-batch FILE.orva1i [--decimal-comma]\n"
    "Runs the plate batch file FILE.orva1i and writes its results to FILE.orva1o beside it;\n"
    "--decimal-comma: run as on a computer whose decimal separator is a comma.\n";

class StderrNotifier : public common::Notifier {
public:
    void Warning(const std::string& text) override { std::cerr << "warning: " << text << '\n'; }
};

}  // namespace

int main(int argc, char** argv) {
    if (const auto help = batchtool::AnswerHelp(argc, argv, kUsage)) return *help;
    std::string input;
    bool comma = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--decimal-comma") comma = true;
        else if (input.empty()) input = arg;
        else input.clear(), i = argc;
    }
    if (input.empty()) return batchtool::WrongArguments(kUsage);
    kolbar1::Plate1State state;
    kolbar1::SetDefaultInput(state);
    state.DecimalSeparator = comma ? ',' : '.';
    state.DecimalMode = common::DetectDecimalSeparator(comma ? "1,1" : "1.1");
    // The rows carry their own yield stress; the table only names the last
    // (user's own) grade, so a missing table is no obstacle here.
    const auto folder = std::filesystem::absolute(argv[0]).parent_path();
    if (const auto table = common::ReadMaterials(folder, state.Materials); !table)
        std::cerr << "note: no material table (" << table.PathAndReason() << "); rows use their own fyk\n";

    StderrNotifier notifier;
    const auto read = kolbar1::ReadBatchInput(state, input);
    if (!read.ok) {
        std::cerr << read.message << '\n';
        return 1;
    }
    const int first = kolbar1::FirstDataRow(state.Batch);
    if (first >= 0) kolbar1::LoadBatchRow(state, first, notifier);
    const std::string results = kolbar1::ResultsPath(state.Batch.FileName);
    const bool lost =
        batchtool::SayLostCharacters(kolbar1::BatchResultTexts(state.Batch), state.Batch.Encoding.charset);
    const auto written = kolbar1::WriteBatchResults(state, results, notifier);
    if (!written.ok) {
        std::cerr << written.message << '\n';
        return 1;
    }
    std::cout << results << '\n';
    return lost ? batchtool::kCharactersLost : 0;
}

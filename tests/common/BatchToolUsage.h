#pragma once
// The command line of the headless batch tools, answered as command-line
// tools do: --help or -h anywhere prints the usage to standard output and
// ends with 0; arguments that do not fit print it to the error output and end
// with 2. Results written with characters their file cannot keep end with 3,
// the texts named on the error output.
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "common/core/TextFile.h"

namespace batchtool {

// The exit code of a run whose result file was written with characters it
// cannot keep.
inline constexpr int kCharactersLost = 3;
inline constexpr std::string_view kCharactersLostUsage =
    "Ends with 3 where the result file cannot keep a character of a row's texts (written as \"?\"),\n"
    "each such text named by its line on the error output.\n";

// 0 after printing the usage when an argument asks for it; nothing otherwise.
inline std::optional<int> AnswerHelp(int argc, char** argv, std::string_view usage) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage << kCharactersLostUsage;
            return 0;
        }
    }
    return std::nullopt;
}

// Arguments that do not fit: the usage on the error output, exit code 2.
inline int WrongArguments(std::string_view usage) {
    std::cerr << usage << kCharactersLostUsage;
    return 2;
}

// Before the results are written in `charset`: the texts of the rows that
// the file cannot keep, each named by its line, on the error output; true
// when there are any.
inline bool SayLostCharacters(const std::vector<common::NamedText>& texts, common::Charset charset) {
    const std::string lost = common::LostCharactersQuestion("The result file", texts, texts.size(), charset);
    if (lost.empty()) return false;
    std::cerr << "warning: " << lost << '\n';
    return true;
}

}  // namespace batchtool

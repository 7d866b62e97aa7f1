#pragma once
// The command line of the headless batch tools, answered as command-line
// tools do: --help or -h anywhere prints the usage to standard output and
// ends with 0; arguments that do not fit print it to the error output and end
// with 2.
#include <iostream>
#include <optional>
#include <string_view>

namespace batchtool {

// 0 after printing the usage when an argument asks for it; nothing otherwise.
inline std::optional<int> AnswerHelp(int argc, char** argv, std::string_view usage) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        }
    }
    return std::nullopt;
}

// Arguments that do not fit: the usage on the error output, exit code 2.
inline int WrongArguments(std::string_view usage) {
    std::cerr << usage;
    return 2;
}

}  // namespace batchtool

#pragma once
// A copy of the shipped tables in which one table is replaced, as the
// application folder of a window or of a headless batch tool run from a
// folder of its own (the tools read their tables from their own folder, as
// the programs do).
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/core/TextFile.h"

namespace testtables {

namespace fs = std::filesystem;

inline constexpr const char* kTableFiles[] = {"DNVmat.dat", "bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat"};

// Copies the shipped tables into `dir` and writes `bytes` in place of the
// table `replaced`.
inline void TablesWithOneReplaced(const fs::path& dir, const std::string& replaced, const std::string& bytes) {
    fs::create_directories(dir);
    for (const char* table : kTableFiles)
        fs::copy_file(fs::path(MERVANE_DATA_DIR) / table, dir / table, fs::copy_options::overwrite_existing);
    std::ofstream(dir / replaced, std::ios::binary | std::ios::trunc) << bytes;
}

// The same with a copy of the tool beside the tables; gives the copy's path.
inline fs::path ToolBesideTables(const fs::path& tool, const fs::path& dir, const std::string& replaced,
                                 const std::string& bytes) {
    TablesWithOneReplaced(dir, replaced, bytes);
    const fs::path copy = dir / tool.filename();
    fs::copy_file(tool, copy, fs::copy_options::overwrite_existing);
    return copy;
}

// Runs `tool arg`, its output kept in the folder `dir`; gives its exit code,
// its output in `out` and its error output in `err`.
inline int RunToolIn(const fs::path& dir, const fs::path& tool, const std::string& arg, std::string& out,
                     std::string& err) {
    const fs::path outFile = dir / "stdout.txt";
    const fs::path errFile = dir / "stderr.txt";
    const std::string cmd =
        "\"" + tool.string() + "\" \"" + arg + "\" >\"" + outFile.string() + "\" 2>\"" + errFile.string() + "\"";
    const int status = std::system(cmd.c_str());
    out = common::ReadFileBytes(outFile).value_or("");
    err = common::ReadFileBytes(errFile).value_or("");
    return WEXITSTATUS(status);
}

// Runs `tool input`; gives its exit code, its error output in `err`.
inline int RunTool(const fs::path& tool, const fs::path& input, std::string& err) {
    std::string out;
    return RunToolIn(input.parent_path(), tool, input.string(), out, err);
}

// What is wrong with the tool's answer to a help option (--help, -h): empty
// when it prints the usage beginning `usage` on standard output, nothing on
// the error output, and ends with 0, as command-line tools do.
inline std::string HelpAnswerFault(const fs::path& dir, const fs::path& tool, const char* option,
                                   const std::string& usage) {
    std::string out;
    std::string err;
    const int code = RunToolIn(dir, tool, option, out, err);
    if (code != 0) return "exit code " + std::to_string(code) + ", error output: " + err;
    if (out.rfind(usage, 0) != 0) return "output: " + out;
    if (!err.empty()) return "error output: " + err;
    return {};
}

}  // namespace testtables

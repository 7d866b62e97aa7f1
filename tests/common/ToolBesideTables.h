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

// A shipped table's bytes.
inline std::string ShippedTableBytes(const char* table) {
    return common::ReadFileBytes(fs::path(MERVANE_DATA_DIR) / table).value_or("");
}

// The first `rows` lines of a shipped table (a table cut short).
inline std::string ShippedTableCut(const char* table, int rows) {
    const std::string bytes = common::ReadFileBytes(fs::path(MERVANE_DATA_DIR) / table).value_or("");
    std::size_t end = 0;
    for (int row = 0; row < rows && end != std::string::npos; ++row) {
        end = bytes.find("\r\n", end);
        if (end != std::string::npos) end += 2;
    }
    return bytes.substr(0, end);
}

// The shipped material table with its last line, the user's own grade,
// replaced by `replacement` (empty: the line left out; a grade row followed by
// the user's own line: a grade inserted before it).
inline std::string ShippedMaterialsWithUserLine(const std::string& replacement) {
    const std::string bytes = common::ReadFileBytes(fs::path(MERVANE_DATA_DIR) / "DNVmat.dat").value_or("");
    return bytes.substr(0, bytes.rfind("\"User defined\"")) + replacement;
}
inline const char* const kUserGradeLine = "\"User defined\",235,16,235,40,235,63,235,80,235,100,235,150,235\r\n";

// The refusals of those two tables, after the table's path.
inline constexpr const char* kNoUserGradeReason =
    ", line 15: the last grade \"S460M\" is not the user's own grade: the table ends with \"User defined\", the "
    "grade whose yield stress is typed";
inline constexpr const char* kSecondS355Reason =
    ", line 16: the grade \"S355\" has the name of the grade on line 8: a table holds each grade once";
inline std::string SecondS355() {
    return ShippedMaterialsWithUserLine(std::string("\"S355\",390,16,380,40,370,63,360,80,350,100,340,150,330\r\n") +
                                        kUserGradeLine);
}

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

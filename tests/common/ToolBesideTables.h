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

// Runs `tool input`; gives its exit code, its error output in `err`.
inline int RunTool(const fs::path& tool, const fs::path& input, std::string& err) {
    const fs::path errFile = input.parent_path() / "stderr.txt";
    const std::string cmd =
        "\"" + tool.string() + "\" \"" + input.string() + "\" >/dev/null 2>\"" + errFile.string() + "\"";
    const int status = std::system(cmd.c_str());
    err = common::ReadFileBytes(errFile).value_or("");
    return WEXITSTATUS(status);
}

}  // namespace testtables

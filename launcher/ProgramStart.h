#pragma once
// Starting one calculation program of the suite: only the executable of the
// given name in the launcher's own folder, without arguments, detached, so
// that the launcher goes on at once and the program outlives it. No search
// path and no shell are involved.
#include <QString>

namespace launcher {

enum class StartOutcome {
    Started,  // the program runs on its own
    Missing,  // no such file in the folder
    Failed,   // the file is there but could not be started
};

struct StartResult {
    StartOutcome outcome = StartOutcome::Failed;
    QString path;  // the absolute path that was (or would have been) started
};

// `executable` is a bare file name from the launcher's own table; a name
// that carries a folder or is empty is refused as Missing.
StartResult StartProgram(const QString& folder, const QString& executable);

// The text the user sees when a start did not happen; empty when it did.
QString StartFailureText(const StartResult& result);

}  // namespace launcher

#include "launcher/ProgramStart.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace launcher {

StartResult StartProgram(const QString& folder, const QString& executable) {
    StartResult result;
    const QString absFolder = QDir(folder).absolutePath();
    result.path = QDir(absFolder).filePath(executable);
    if (executable.isEmpty() || executable.contains('/') || executable.contains('\\') || executable == "." ||
        executable == "..") {
        result.outcome = StartOutcome::Missing;
        return result;
    }
    const QFileInfo info(result.path);
    if (!info.exists() || !info.isFile()) {
        result.outcome = StartOutcome::Missing;
        return result;
    }
    if (!info.isExecutable()) {
        result.outcome = StartOutcome::Failed;
        return result;
    }
    // An absolute path: QProcess runs exactly this file and never consults
    // PATH. The program inherits the launcher's current folder.
    result.outcome =
        QProcess::startDetached(info.absoluteFilePath(), QStringList()) ? StartOutcome::Started : StartOutcome::Failed;
    return result;
}

QString StartFailureText(const StartResult& result) {
    switch (result.outcome) {
    case StartOutcome::Started: return QString();
    case StartOutcome::Missing: return "can't find file - " + QDir::toNativeSeparators(result.path);
    case StartOutcome::Failed: break;
    }
    return "can't start program - " + QDir::toNativeSeparators(result.path);
}

}  // namespace launcher

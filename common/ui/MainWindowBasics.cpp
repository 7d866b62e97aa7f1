#include "common/ui/MainWindowBasics.h"

#include "common/ui/HandlerGuard.h"
#include "common/ui/InputBoxes.h"
#include "common/ui/ScreenPlacement.h"

#include <QCoreApplication>
#include <QDir>

namespace common {

namespace {
QString OrExecutableFolder(const QString& folder) {
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}
}  // namespace

MainWindowBasics::MainWindowBasics(QWidget* window, const QString& programTitle, const QString& settingsName,
                                   const QString& applicationFolder, Notifier* notifier, FileChooser* fileChooser,
                                   SettingsStore* settings)
    : applicationFolder_(OrExecutableFolder(applicationFolder)),
      guard_(std::make_unique<HandlerGuard>()),
      services_(window, programTitle, guard_.get(), notifier, fileChooser, settings, settingsName),
      inputBoxes_(new InputBoxes(*guard_, window)),
      help_(window, QDir(applicationFolder_).filePath(programTitle.toLower() + ".qhc"), programTitle + " Help") {
    // Opened in the middle of the screen's work area, wholly inside it.
    KeepMainWindowOnScreen(window);
}

MainWindowBasics::~MainWindowBasics() = default;

}  // namespace common

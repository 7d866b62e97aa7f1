#pragma once
// The explanation windows of the girder program: small modeless windows
// owned by the main window that explain one input with a sentence or a
// table and close on a click on it.
#include <QString>

class QWidget;

namespace common {
class ExplanationWindow;
}

namespace kolbarg {

// Keys of the windows: "InfoSTRESS" (the input stresses), "InfoMETHOD"
// (method 1), "Infolgt" (the recommended distance between tripping brackets
// Lgt0, shown as `lgt0` in mm; an empty `lgt0` reads "not evaluated"),
// "InfoUF" (basic usage factors of WSD) and "Infomoment" (the moment and
// shear-force factors). nullptr for another key.
common::ExplanationWindow* MakeExplanation(const QString& key, QWidget* owner, const QString& lgt0 = {});
// The Lgt0 window `window` shows `lgt0` (empty: "not evaluated").
void ShowLgt0(QWidget* window, const QString& lgt0);

}  // namespace kolbarg

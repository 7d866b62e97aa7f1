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

// What the Lgt0 window shows: the distance of the last check in whole
// millimetres (`millimetres`), "N/A" for a girder without a flange, which
// Eq 8.31 needs, or "not evaluated" where the check stopped before it.
struct Lgt0Text {
    QString value = "not evaluated";
    bool millimetres = false;
};

// Keys of the windows: "InfoSTRESS" (the input stresses), "InfoMETHOD"
// (method 1), "Infolgt" (the recommended distance between tripping brackets
// Lgt0, shown as `lgt0`), "InfoUF" (basic usage factors of WSD) and
// "Infomoment" (the moment and shear-force factors). nullptr for another key.
common::ExplanationWindow* MakeExplanation(const QString& key, QWidget* owner, const Lgt0Text& lgt0 = {});
// The Lgt0 window `window` shows `lgt0`.
void ShowLgt0(QWidget* window, const Lgt0Text& lgt0);

}  // namespace kolbarg

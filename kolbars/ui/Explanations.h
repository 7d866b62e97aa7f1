#pragma once
// The explanation windows of the stiffener program: small modeless windows
// owned by the main window that explain one input with a sketch or a
// sentence and close on a click on it.
#include <QString>

class QWidget;

namespace common {
class ExplanationWindow;
}

namespace kolbars {

// Keys of the windows: "InfoUF" (basic usage factors of WSD), "infoCONT"
// (continuous and sniped stiffeners), "InfoSTRESS" (the input stresses) and
// "InfoKolbarS" (how the girder span is measured), "Infomoment" (the moment
// and shear-force factors). nullptr for another key.
common::ExplanationWindow* MakeExplanation(const QString& key, QWidget* owner);

}  // namespace kolbars

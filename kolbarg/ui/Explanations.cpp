#include "kolbarg/ui/Explanations.h"

#include "common/ui/ExplanationWindow.h"
#include "common/ui/FormParts.h"
#include "common/ui/PictureWindows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>

namespace kolbarg {

namespace {

// The Lgt0 window: the sentence, then "Lgt0 =" with the value and its unit.
common::ExplanationWindow* TrippingBracketWindow(QWidget* owner, const Lgt0Text& lgt0) {
    auto* window = new common::ExplanationWindow(
        "Lgt0",
        "Recommended maximum distance between tripping brackets to avoid lateral torsional buckling (Ref Eq "
        "8.31 in DNV-RP-C201)",
        owner);
    auto* row = new QWidget(window);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = common::PlainLabel("Lgt0 =", row);
    auto* value = common::Named(common::PlainLabel(QString(), row), "olgto");
    auto* unit = common::Named(common::PlainLabel("mm", row), "olgtounit");
    layout->addWidget(label);
    layout->addWidget(value);
    layout->addWidget(unit);
    layout->addStretch(1);
    window->AddRow(row);
    window->AddCloser(label);
    window->AddCloser(value);
    window->AddCloser(unit);
    window->SetBackgroundCloses(true);
    ShowLgt0(window, lgt0);
    return window;
}

}  // namespace

void ShowLgt0(QWidget* window, const Lgt0Text& lgt0) {
    auto* value = window->findChild<QLabel*>("olgto");
    auto* unit = window->findChild<QLabel*>("olgtounit");
    if (!value || !unit) return;
    value->setText(lgt0.value);
    unit->setVisible(lgt0.millimetres);
}

common::ExplanationWindow* MakeExplanation(const QString& key, QWidget* owner, const Lgt0Text& lgt0) {
    common::ExplanationWindow* window = nullptr;
    if (key == "InfoSTRESS") {
        window = new common::ExplanationWindow(
            "Stresses",
            "The Sigx-, Sigy- and Tau-stresses are global stresses and not a result from lateral bending of the "
            "girder ",
            owner);
    } else if (key == "InfoMETHOD") {
        window = new common::ExplanationWindow(
            "Method 1 explanation",
            "Method 1: If the Sigy-stress is 0 or positive, it's assumed that the Sigy-stress in the girder is in "
            "tension due to the combined girder axial force and bending moment over the total span of the girder, "
            "Cyg = 1.0 (ref eq 8.21)",
            owner);
    } else if (key == "Infolgt") {
        window = TrippingBracketWindow(owner, lgt0);
    } else if (key == "InfoUF") {
        window = common::UsageFactorWindow(owner);
    } else if (key == "Infomoment") {
        window = common::MomentFactorWindow(owner);
    }
    if (window) window->setObjectName(key);
    return window;
}

}  // namespace kolbarg

// Texts of the section-property panels.
#include "kolbarg/engine/SectionPanels.h"

#include <string>

#include "common/core/NumberFormat.h"

namespace kolbarg {

std::vector<ControlText> GirderSectionPanel(const GirderState& st, int kind) {
    const ProfileDialogInfo* dialog = FindProfileDialog(true, kind);
    if (!dialog) return {};
    const GirderPanelParts& parts = dialog->panel;
    const char sep = st.DecimalSeparator;
    const GirderSection& g = st.CurrentGirder;
    const EffectiveGirderSection& e = st.Section;
    auto f = [sep](double value, const char* pattern, const char* unit) {
        return common::FormatNumber(value, pattern, sep) + unit;
    };
    // The classes are whole numbers 1 to 4.
    auto cls = [sep](double value) { return common::GeneralText(value, sep); };

    std::vector<ControlText> texts;
    if (parts.bulbTf) texts.push_back({"sttf", f(st.Input.GirderDims.tf, "##0.0", " mm")});
    texts.push_back({"sta", f(g.A, "##0", " mm2")});
    texts.push_back({"stg", f(g.g, "##0.0", " kg/m")});
    texts.push_back({"stiy", f(g.Iy, "0.000E+0", " mm4")});
    if (parts.iz) texts.push_back({"stiz", common::FormatNumber(g.Iz, "0.000E+0", sep) + " mm4"});
    // Without a real root of Eq 7.16 there is no effective plate: nothing of
    // the girder with it, nor its classes in bending, is a value.
    const bool plate = !st.EffectivePlateStatus.NotEvaluated();
    const std::string none = common::kNotEvaluated;
    auto withPlate = [&](double value, const char* pattern, const char* unit) {
        return plate ? f(value, pattern, unit) : none;
    };
    texts.push_back({"ae", withPlate(e.Ae, "0.000E+0", " mm2")});
    texts.push_back({"zp", withPlate(e.zp, "##0.0", " mm (el)")});
    // The plastic axis is measured from the plate's outer face: taken to the
    // plate's mid-plane like the elastic one.
    texts.push_back({"ez", withPlate(e.zpl - st.Input.t / 2, "##0.0", " mm (pl)")});
    texts.push_back({"iy", withPlate(e.Ie, "0.000E+0", " mm4")});
    if (parts.twoCases) texts.push_back({"wep1", withPlate(e.Wep1, "0.000E+0", " mm3")});
    texts.push_back({"wep2", withPlate(e.Wep2, "0.000E+0", " mm3")});
    if (parts.twoCases) texts.push_back({"weg1", withPlate(e.WeG1, "0.000E+0", " mm3")});
    texts.push_back({"weg2", withPlate(e.WeG2, "0.000E+0", " mm3")});
    texts.push_back({"webclass1", "Webclass: " + (plate ? cls(e.WebClassTension) : none)});
    texts.push_back({"webclass2", "Webclass: " + (plate ? cls(e.WebClassCompression) : none)});
    texts.push_back({"webclassn", "Webclass: " + cls(e.WebClassAxial)});
    if (parts.flangeClass) texts.push_back({"flangeclass1", "Flangeclass: " + std::to_string(e.FlangeClass)});
    return texts;
}

std::vector<ControlText> StiffenerProperties(const GirderState& st) {
    const char sep = st.DecimalSeparator;
    return {{"sta", common::FormatNumber(st.CurrentStiffener.As, "##0", sep) + " mm2"},
            {"stiy", common::FormatNumber(st.CurrentStiffener.Is, "0.000E+0", sep) + " mm4"}};
}

}  // namespace kolbarg

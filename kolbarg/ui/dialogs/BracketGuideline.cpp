#include "kolbarg/ui/dialogs/BracketGuideline.h"

#include <cmath>

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"

namespace kolbarg {

BracketGuideline ComputeBracketGuideline(const BracketInputs& in, char sep) {
    auto F = [sep](double value, const char* pattern) { return common::FormatNumber(value, pattern, sep); };
    BracketGuideline out;
    // The girder's web thickness, which a typed tb is judged against, and a
    // refused tb are named with their digits (tw 12.05, not "12.1").
    const std::string recommended =
        "Recommended bracket thickness tb = " + common::ValueText(in.tw, "0.0", sep) + " mm (= girder web thickness)";
    out.recommendedThickness = recommended;
    out.showArea1 = in.type >= 2;
    out.showArea2 = in.type == 3;
    const double root2 = std::sqrt(2.0);
    const double tb = in.tb;
    // The box's rule (tb >= 1): a thinner bracket, or a text the box
    // refused, gets no guideline.
    const std::string tbRefused = !in.tbRefused.empty() ? in.tbRefused
                                  : !(tb >= 1) ? "tb = " + common::ValueText(tb, "", sep) + " is refused (tb >= 1)"
                                               : std::string();
    try {
        if (!tbRefused.empty()) throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, tbRefused);
        if (!in.zsKnown)
            throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange, "no required section modulus");
        const double c = in.girderKind == 1 ? 88 : 63;
        const float a =
            common::ToSingle(c * common::Sqrt(common::Div(in.Zs, 1000 * tb, "bracket thickness"), "arm length") - in.H);
        const double r = common::Sqrt(common::Div(in.E, in.fyp, "E / fyp"), "E / fyp");
        // A negative arm length is no requirement (no lateral pressure,
        // or a girder as high as the rule's length): what applies then is the
        // recommended length of the note, a = hw, and the free-edge verdict
        // judges that one. No negative dimension is shown.
        const bool required = a >= 0;
        const double aEdge = required ? a / root2 : in.hw / root2;
        double limit = 0;
        const char* edgeName = in.type == 1 ? " ==> d0 >= " : " ==> d >= ";
        if (required) {
            out.armLength =
                "Bracket length a >= " + F(a, in.type == 3 ? "0.0" : "0") + edgeName + F(aEdge, "0") + " (Ref C303)";
        } else {
            out.armLength = std::string("Bracket length a: no requirement, ") + (in.Zs > 0 ? "a < 0" : "Zs = 0") +
                            " (Ref C303); d judged at a = hw";
        }
        if (in.type == 1) {
            const double d0 = 0.7 * tb * r;
            out.limit1 = "d0 <= " + F(d0, "0") + " mm";
            limit = d0;
        } else {
            const double d1 = 1.65 * tb * r;
            out.limit1 = "d1 <= " + F(d1, "0") + " mm";
            out.area1 = "A = " + F(tb * (2 * d1 - 100) / 10, "0.0") + " mm2 ";
            limit = d1;
            if (in.type == 3) {
                const float d2 = common::ToSingle(1.35 * tb * r);
                const double d = d1 + d2 + 25;
                out.limit2 = "d2 <= " + F(d2, "0") + " mm";
                out.limit3 = "==> d <= " + F(d, "0") + " mm";
                out.area2 = "A = " + F(tb * (2 * static_cast<double>(d2) - 100) / 10, "0.0") + " mm2 ";
                limit = d;
            }
        }
        out.note =
            "Note: Recommended Bracket length a = " + F(in.hw, "0") + " mm" + " ==> d = " + F(in.hw / root2, "0");
        out.thicknessOk = tb >= in.tw;
        out.thicknessVerdict = out.thicknessOk ? " OK" : " NOK";
        out.edgeOk = aEdge < limit;  // strict: equal to the limit is not OK
        out.edgeVerdict = out.edgeOk ? " OK" : " NOK";
        out.computed = true;
    } catch (const common::CalcFailure&) {
        out = BracketGuideline{};
        out.recommendedThickness = recommended;
        out.showArea1 = in.type >= 2;
        out.showArea2 = in.type == 3;
        const std::string why = !tbRefused.empty() ? tbRefused
                                : !in.zsKnown      ? "the girder check gave no required section modulus"
                                : !(in.Zs >= 0)    ? "the required section modulus Zs is negative"
                                                   : "E / fyp cannot be worked out";
        out.armLength = "Bracket length a: not computed (" + why + ")";
    }
    return out;
}

}  // namespace kolbarg

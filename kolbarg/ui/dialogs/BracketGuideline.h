#pragma once
// The end-bracket guideline for the girder in force (plain C++): the
// recommended thickness and arm length by the scantling rule (DNV-Ship Rules
// Pt3 Ch1 Sec3 C303) and the largest free-edge length by the buckling rule
// (DNV-RP-C201 ch 9.2) for the three bracket types, with the verdicts.
#include <string>

namespace kolbarg {

struct BracketInputs {
    double tw = 0;  // girder web thickness, mm
    double H = 0;   // girder height, mm
    double hw = 0;  // girder web height, mm
    double Zs = 0;  // governing required section modulus, mm3
    // False when the last check stopped before its yield check: Zs is then
    // no result of the girder, and no guideline is worked out from it.
    bool zsKnown = true;
    double E = 0;    // MPa
    double fyp = 0;  // plate yield stress, MPa
    double tb = 0;   // bracket thickness, mm
    // Why the thickness box refuses what it holds ("tb = \"xyz\" is not a
    // number"), or empty: no guideline rests on a thickness the box refuses.
    std::string tbRefused;
    int type = 1;        // bracket type 1, 2 or 3
    int girderKind = 0;  // 0 bottom/deck girder (factor 63), 1 other (88)
};

struct BracketGuideline {
    // False when the guideline could not be worked out (a thickness of 0, a
    // required section modulus that the check did not give or that is
    // negative): the arm-length text then says why and no verdict is given.
    bool computed = false;
    std::string recommendedThickness;           // txt_rec1
    std::string armLength;                      // txt_rec3
    std::string limit1, limit2, limit3;         // od01, od02, od03
    bool showArea1 = false, showArea2 = false;  // osa, osb
    std::string area1, area2;                   // os1, os2
    std::string note;                           // txt_rec2
    std::string thicknessVerdict;               // c1: " OK" or " NOK"
    bool thicknessOk = false;
    std::string edgeVerdict;  // c2
    bool edgeOk = false;
};

BracketGuideline ComputeBracketGuideline(const BracketInputs& in, char sep);

}  // namespace kolbarg

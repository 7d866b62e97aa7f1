#pragma once
// Every field of a girder input record, the ones no file holds included, as
// text: two records that give the same text are the same case.
#include <sstream>
#include <string>

#include "kolbarg/files/InputFiles.h"

namespace kolbarg::test {

inline std::string RecordText(const GirderInput& in) {
    std::ostringstream out;
    out << InputFileBytes(in) << in.CurrentFile << '|' << in.ResultView << '|' << in.PrintSelection << '|';
    const auto& f = in.LegacyLocalForces;
    out << f.SupportMoment << ' ' << f.FieldMoment << ' ' << f.ShearForce << '|';
    const auto& g = in.GirderBuiltUp;
    out << g.L.H << ' ' << g.L.B << ' ' << g.L.tw << ' ' << g.L.tf << ' ' << g.L.aa << '|' << g.T.H << ' ' << g.T.B
        << ' ' << g.T.tw << ' ' << g.T.tf << '|' << g.FlatBar.H << ' ' << g.FlatBar.tw << '|' << g.Rhs.H << ' '
        << g.Rhs.B << ' ' << g.Rhs.tw << '|' << g.Trapezoid.H << ' ' << g.Trapezoid.B << ' ' << g.Trapezoid.a << ' '
        << g.Trapezoid.tw << '|';
    const auto& s = in.StiffenerBuiltUp;
    out << s.L.H << ' ' << s.L.B << ' ' << s.L.tw << ' ' << s.L.tf << '|' << s.T.H << ' ' << s.T.B << ' ' << s.T.tw
        << ' ' << s.T.tf << '|' << s.FlatBar.H << ' ' << s.FlatBar.tw << '|' << s.Rhs.H << ' ' << s.Rhs.B << ' '
        << s.Rhs.tw << '|' << s.Trapezoid.H << ' ' << s.Trapezoid.B << ' ' << s.Trapezoid.a << ' ' << s.Trapezoid.tw
        << '|' << s.I.H << ' ' << s.I.B << ' ' << s.I.tw << ' ' << s.I.tf;
    return out.str();
}

}  // namespace kolbarg::test

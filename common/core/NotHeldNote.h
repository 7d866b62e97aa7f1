#pragma once
// The settings a case file's format does not hold, each with the one value
// the case takes for it whatever case was open before, as one note said once
// after opening: "This Fenk file holds no value for some settings of the
// case; they are taken as: Tau = 40.0 MPa; Lp = 3000 mm."
#include <string>
#include <utility>
#include <vector>

#include "common/core/NumberFormat.h"

namespace common {

class NotHeldNote {
public:
    explicit NotHeldNote(char decimalSeparator) : sep_(decimalSeparator) {}
    void Add(std::string item) { items_.push_back(std::move(item)); }
    // A value as its box shows it, with the window's decimal separator.
    std::string Number(double v, const char* pattern) const { return FormatNumber(v, pattern, sep_); }
    // `file` begins the note ("This Fenk file"); empty when every setting was held.
    std::string Note(const std::string& file) const {
        if (items_.empty()) return {};
        std::string note = file + " holds no value for some settings of the case; they are taken as: ";
        for (std::size_t k = 0; k < items_.size(); ++k) note += (k ? "; " : "") + items_[k];
        return note + ".";
    }

private:
    char sep_;
    std::vector<std::string> items_;
};

// Two notes said at once, a blank line between them; either may be empty.
inline std::string JoinNotes(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) return first + second;
    return first + "\n\n" + second;
}

}  // namespace common

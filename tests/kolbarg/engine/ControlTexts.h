#pragma once
// Looking up the text written into one control.
#include <string>
#include <vector>

#include "kolbarg/engine/DialogLists.h"

namespace kolbarg::fixture {

// The text of the control, or "<absent>" when it is not written.
inline std::string TextOf(const std::vector<ControlText>& texts, const std::string& control) {
    for (const ControlText& t : texts) {
        if (t.control == control) return t.text;
    }
    return "<absent>";
}

}  // namespace kolbarg::fixture

#pragma once
// The input boxes of a main window that hold a value the case cannot take,
// each with why. While one is refused the window shows no verdict: the
// checks read "not evaluated" with the reasons, named after the boxes'
// fields.
#include "common/core/PlainText.h"
#include "common/core/TextFile.h"
#include "common/ui/InputBoxes.h"

#include <QLineEdit>

#include <map>
#include <string>
#include <string_view>

namespace common {

template <class Box>
class RefusedBoxes {
public:
    // `typed` is no number (a line end in it shows as "?", so that the
    // reason stays on its line).
    void NotANumber(Box box, const std::string& typed) { why_[box] = QuoteShort(typed) + " is not a number"; }
    // `typed` is beyond what the box's field holds.
    void BeyondRange(Box box, const std::string& typed) {
        why_[box] = ShortText(typed) + " is beyond the number range";
    }
    // `shown` breaks the box's rule, whose warning is `warning`.
    void AgainstRule(Box box, const std::string& shown, std::string_view warning) {
        why_[box] = shown + " is refused (" + std::string(TrimBlanks(warning)) + ")";
    }
    // The box holds a value the case takes; true where it was refused.
    bool Taken(Box box) { return why_.erase(box) > 0; }
    bool Any() const { return !why_.empty(); }
    // Forgets the refusals of the boxes the program has written anew or
    // greyed since (StillRefused): they show the case again.
    void Lapse(const std::map<Box, QLineEdit*>& boxes) {
        std::erase_if(why_, [&boxes](const auto& refusal) { return !StillRefused(boxes.at(refusal.first)); });
    }

    // "field = why; field = why", in the order of `fields` (pairs of a box
    // and its field's name).
    template <class Fields, class BoxOf, class NameOf>
    std::string Reasons(const Fields& fields, BoxOf boxOf, NameOf nameOf) const {
        std::string text;
        for (const auto& field : fields) {
            const auto it = why_.find(boxOf(field));
            if (it == why_.end()) continue;
            if (!text.empty()) text += "; ";
            text += std::string(nameOf(field)) + " = " + it->second;
        }
        return text;
    }

    // Every box shows the case again: none is refused, none keeps the
    // colour of a refusal.
    void Clear(const std::map<Box, QLineEdit*>& boxes) {
        for (const auto& [box, why] : why_) SetBoxColour(boxes.at(box), kPlainColour);
        why_.clear();
    }

private:
    std::map<Box, std::string> why_;
};

}  // namespace common

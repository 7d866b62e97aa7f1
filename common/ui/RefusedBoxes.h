#pragma once
// The input boxes of a main window that hold a value the case cannot take,
// each with why. While one is refused the window shows no verdict: the
// checks read "not evaluated" with the reasons, named after the boxes'
// fields.
#include "common/core/PlainText.h"
#include "common/core/TextFile.h"
#include "common/core/NumberBoxTable.h"
#include "common/ui/InputBoxes.h"

#include <QLineEdit>

#include <map>
#include <optional>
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
    // The value named `named` (as the case holds it: ValueText) breaks the
    // box's rule, whose warning is `warning`.
    void AgainstRule(Box box, const std::string& named, std::string_view warning) {
        why_[box] = RuleRefusalText(named, warning);
    }
    // The box holds a value the case takes; true where it was refused.
    bool Taken(Box box) { return why_.erase(box) > 0; }
    bool Any() const { return !why_.empty(); }
    // Why `box` is refused, or nothing.
    std::optional<std::string> Why(Box box) const {
        const auto it = why_.find(box);
        if (it == why_.end()) return std::nullopt;
        return it->second;
    }
    // The refusals as the case's check asks for them (BoxRuleRefusals).
    TypedRefusal<Box> Typed() const {
        return [this](Box box) { return Why(box); };
    }
    // Forgets the refusals of the boxes the program has written anew or
    // greyed since (StillRefused): they show the case again.
    void Lapse(const std::map<Box, QLineEdit*>& boxes) {
        std::erase_if(why_, [&boxes](const auto& refusal) { return !StillRefused(boxes.at(refusal.first)); });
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

// Messages about a case wait for the hold around the step that gave them,
// and come once per case and event.
#include "common/core/HeldMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using common::HoldingNotifier;

// The boxes the user sees; `whileUp` runs while a box is up, as a handler
// the box's own event loop runs (the focus or the activation it moves).
struct Boxes : common::RecordingNotifier {
    std::function<void()> whileUp;
    void Warning(const std::string& text) override {
        RecordingNotifier::Warning(text);
        if (auto run = std::exchange(whileUp, nullptr)) run();
    }
};

// The step of a check: its texts in one hold.
void Step(HoldingNotifier& held, const std::vector<std::string>& texts) {
    const HoldingNotifier::Hold hold(held);
    for (const std::string& text : texts) held.Warning(text);
}

}  // namespace

TEST(HeldMessages, WaitForTheOutermostHoldInOrder) {
    Boxes boxes;
    HoldingNotifier held(boxes);
    {
        const HoldingNotifier::Hold outer(held);
        held.Warning(" Lg >= s ");
        Step(held, {"Error in calculation"});
        EXPECT_TRUE(boxes.texts.empty());  // the views are not yet up to date
    }
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{" Lg >= s ", "Error in calculation"}));
    held.Warning("at once");  // no hold: shown at once
    EXPECT_EQ(boxes.texts.back(), "at once");
}

// One step that gives a text twice (two rechecks of the same case) shows it
// once; a handler that the box's event loop runs and that rechecks the same
// case shows no second box of the same text, but a text of its own.
TEST(HeldMessages, OneBoxPerTextAndEvent) {
    Boxes boxes;
    HoldingNotifier held(boxes);
    Step(held, {"Error in calculation", " Lg >= s ", "Error in calculation"});
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Error in calculation", " Lg >= s "}));

    boxes.texts.clear();
    boxes.whileUp = [&] { Step(held, {"Error in calculation", " psd >= 0 "}); };
    Step(held, {"Error in calculation"});
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Error in calculation", " psd >= 0 "}));

    // The next event of the case is told again.
    boxes.texts.clear();
    Step(held, {"Error in calculation"});
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Error in calculation"});
}

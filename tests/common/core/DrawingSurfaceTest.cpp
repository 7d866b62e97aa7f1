// The drawing surface's state machine (scales, position, text, styles) on the
// recording surface, whose fixed metrics are: a character is FontSize x 10
// twips wide, a line FontSize x 23 twips high.
#include "common/core/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace common;

namespace {
constexpr double kEps = 1e-9;
}

TEST(DrawingSurface, UserScaleMapsCornersOntoTheArea) {
    // Area 1500 x 3700 twips. ScaleTop 370, ScaleHeight -370: y = 0 on the
    // lower edge (3700 twips down), y = 370 on the upper edge; x 0..100 across,
    // so 15 twips per x unit and -10 twips per y unit.
    RecordingSurface s(1500, 3700);
    s.Scale(0, 370, 100, 0);
    EXPECT_EQ(s.GetScaleMode(), ScaleMode::User);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), -370);
    struct Case {
        double x, y, twipsX, twipsY;
    };
    for (const Case& c :
         {Case{0, 0, 0, 3700}, Case{0, 370, 0, 0}, Case{100, 185, 1500, 1850}, Case{-10, 400, -150, -300}}) {
        EXPECT_NEAR(s.ToAreaTwipsX(c.x), c.twipsX, kEps) << c.x;
        EXPECT_NEAR(s.ToAreaTwipsY(c.y), c.twipsY, kEps) << c.y;
    }
    // The same scale set one value at a time.
    RecordingSurface t(1500, 3700);
    t.SetScaleLeft(0);
    t.SetScaleTop(370);
    t.SetScaleWidth(100);
    t.SetScaleHeight(-370);
    EXPECT_NEAR(t.ToAreaTwipsY(0), 3700, kEps);
    EXPECT_NEAR(t.ToAreaTwipsX(100), 1500, kEps);
}

TEST(DrawingSurface, TwipsAndMillimetreModesReadTheAreaWhateverScaleWasInForce) {
    // A4 area 11906 x 16838 twips = 11906 x 25.4 / 1440 = 210.0086 mm by
    // 16838 x 25.4 / 1440 = 297.0036 mm.
    RecordingSurface s;
    s.Scale(5, 5, 10, 10);
    s.SetScaleMode(ScaleMode::Millimetres);
    EXPECT_NEAR(s.ScaleWidth(), 210.0086, 1e-4);
    EXPECT_NEAR(s.ScaleHeight(), 297.0036, 1e-4);
    EXPECT_DOUBLE_EQ(s.ScaleLeft(), 0);
    EXPECT_DOUBLE_EQ(s.ScaleTop(), 0);
    s.SetScaleMode(ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 11906);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 16838);
    // Twips and millimetres follow a resized area; a user scale keeps its units.
    s.Resize(3000, 1500);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 3000);
    s.Scale(0, 0, 100, 70);
    s.Resize(6000, 3000);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 100);
    EXPECT_NEAR(s.ToAreaTwipsX(50), 3000, kEps);
    // Setting one scale value from twips mode keeps the others as they read.
    s.SetScaleMode(ScaleMode::Twips);
    s.SetScaleTop(-100);
    EXPECT_EQ(s.GetScaleMode(), ScaleMode::User);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 6000);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 3000);
    EXPECT_DOUBLE_EQ(s.ScaleTop(), -100);
}

TEST(DrawingSurface, AZeroOrNonNumericScaleIsRefusedAndChangesNothing) {
    RecordingSurface s;
    s.Scale(0, 0, 100, 50);
    EXPECT_THROW(s.Scale(1, 0, 1, 10), std::invalid_argument);
    EXPECT_THROW(s.Scale(0, 2, 10, 2), std::invalid_argument);
    EXPECT_THROW(s.SetScaleWidth(0), std::invalid_argument);
    EXPECT_THROW(s.SetScaleLeft(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(s.SetFontSize(0), std::invalid_argument);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 100);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 50);
    EXPECT_DOUBLE_EQ(s.ScaleLeft(), 0);
    EXPECT_DOUBLE_EQ(s.FontSize(), 10);
}

TEST(DrawingSurface, PrintPlacesTextAndMovesThePosition) {
    // Area 12000 x 24000 twips scaled 120 x 100: 100 twips per column, 240 per
    // line. At 12 points "Ab" is 2 x 120 = 240 twips = 2.4 units wide and a
    // line 12 x 23 = 276 twips = 1.15 units high.
    RecordingSurface s(12000, 24000);
    s.Scale(0, 0, 120, 100);
    s.SetFontSize(12);
    EXPECT_NEAR(s.TextWidth("Ab"), 2.4, kEps);
    EXPECT_NEAR(s.TextHeight("Ab"), 1.15, kEps);
    s.SetCurrent(10, 20);
    s.PrintOn("Ab");
    EXPECT_NEAR(s.CurrentX(), 12.4, kEps);
    EXPECT_NEAR(s.CurrentY(), 20, kEps);
    // Only CurrentX set: the next text is on the same text line.
    s.SetCurrentX(30);
    s.Print("xyz");
    ASSERT_EQ(s.OpsOf(DrawOp::Kind::Text).size(), 2u);
    const DrawOp second = s.OpsOf(DrawOp::Kind::Text)[1];
    EXPECT_EQ(second.Text, "xyz");
    EXPECT_NEAR(second.X1, 30, kEps);
    EXPECT_NEAR(second.Y1, 20, kEps);
    EXPECT_NEAR(second.X2, 3.6, kEps);  // 3 x 120 twips
    EXPECT_NEAR(second.Y2, 1.15, kEps);
    // Ending the line: back to the left edge, one text line lower.
    EXPECT_NEAR(s.CurrentX(), 0, kEps);
    EXPECT_NEAR(s.CurrentY(), 21.15, kEps);
    // An empty text that ends the line only moves down.
    s.Print("");
    EXPECT_NEAR(s.CurrentY(), 22.3, kEps);
    EXPECT_EQ(s.OpsOf(DrawOp::Kind::Text).size(), 2u);
    // The left edge is ScaleLeft.
    s.Scale(-5, 0, 115, 100);
    s.Print("q");
    EXPECT_NEAR(s.CurrentX(), -5, kEps);
}

TEST(DrawingSurface, TextHeightIsOneLineForEveryTextAndSignedOnAnUpwardAxis) {
    // 100 x 70 user scale with y up on a 1500 x 1050 twips box: 15 twips per
    // unit across, -15 down. At 9 points a line is 207 twips: -13.8 units.
    RecordingSurface s(1500, 1050);
    s.Scale(0, 70, 100, 0);
    s.SetFontSize(9);
    for (const char* t : {"s", "B", "H", "Sigx"}) EXPECT_NEAR(s.TextHeight(t), -13.8, kEps) << t;
    EXPECT_NEAR(s.TextWidth("Sigx"), 4 * 90 / 15.0, kEps);
    // Characters, not bytes: "σ" (two bytes) is one character.
    EXPECT_NEAR(s.TextWidth("\xCF\x83"), 90 / 15.0, kEps);
}

TEST(DrawingSurface, DrawWidthRoundsToWholePixels) {
    struct Case {
        double in;
        int out;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {Case{1.8, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{4, 4}, Case{0.4, 1}, Case{0, 1}, Case{-3, 1},
                          Case{nan, 1}, Case{1e9, 32767}}) {
        RecordingSurface s;
        s.SetDrawWidth(c.in);
        EXPECT_EQ(s.DrawWidth(), c.out) << c.in;
    }
}

TEST(DrawingSurface, LinesBoxesAndCirclesRecordAbsoluteCornersAndMoveThePosition) {
    RecordingSurface s;
    s.Scale(0, 0, 100, 100);
    s.SetForeColor(kRed);
    s.SetFillStyle(FillStyle::Solid);
    s.SetFillColor(0xC0C0C0);
    s.SetDrawStyle(DrawStyle::Dashed);
    s.SetDrawWidth(4);

    s.Line(1, 2, 3, 4);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 3);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 4);
    s.LineTo(10, 4, kBlue);       // from the current position, own colour
    s.LineStep(20, 20, -5, 10);   // second point relative
    s.BoxStep(17, 15, 29, 35);    // box by corner and size
    s.BoxStep(50, 50, -10, -20);  // negative sizes go left and up
    s.Box(1, 1, 2, 2);            // box by corners
    s.Circle(33, 15, 0.6);

    const auto& ops = s.Ops();
    ASSERT_EQ(ops.size(), 7u);
    struct Want {
        DrawOp::Kind kind;
        double x1, y1, x2, y2;
    };
    const Want want[] = {
        {DrawOp::Kind::Line, 1, 2, 3, 4},       {DrawOp::Kind::Line, 3, 4, 10, 4},
        {DrawOp::Kind::Line, 20, 20, 15, 30},   {DrawOp::Kind::Box, 17, 15, 46, 50},
        {DrawOp::Kind::Box, 50, 50, 40, 30},    {DrawOp::Kind::Box, 1, 1, 2, 2},
        {DrawOp::Kind::Circle, 33, 15, 0.6, 0},
    };
    for (std::size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].What, want[i].kind) << i;
        EXPECT_DOUBLE_EQ(ops[i].X1, want[i].x1) << i;
        EXPECT_DOUBLE_EQ(ops[i].Y1, want[i].y1) << i;
        EXPECT_DOUBLE_EQ(ops[i].X2, want[i].x2) << i;
        EXPECT_DOUBLE_EQ(ops[i].Y2, want[i].y2) << i;
        // Every operation carries the styles it was drawn with.
        EXPECT_EQ(ops[i].State.ForeColor, kRed);
        EXPECT_EQ(ops[i].State.Fill, FillStyle::Solid);
        EXPECT_EQ(ops[i].State.FillColor, 0xC0C0C0u);
        EXPECT_EQ(ops[i].State.Draw, DrawStyle::Dashed);
        EXPECT_EQ(ops[i].State.DrawWidth, 4);
    }
    EXPECT_FALSE(ops[0].LineColour.has_value());
    EXPECT_EQ(ops[1].LineColour, kBlue);
    // A circle leaves the position at its centre.
    EXPECT_DOUBLE_EQ(s.CurrentX(), 33);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 15);
}

TEST(DrawingSurface, ClsPicturesAndEndDocAreRecordedAndClsResetsThePosition) {
    RecordingSurface s;
    s.Scale(0, 70, 100, 0);
    s.SetCurrent(40, 30);
    s.Cls();
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 0);
    s.PaintPicture("girder_t", 10, 20, 30, 40);
    s.SetPicture("");
    s.EndDoc();
    s.SetBorderStyle(1);
    s.SetAutoSize(true);
    const auto& ops = s.Ops();
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[4].What, DrawOp::Kind::SetBorder);
    EXPECT_DOUBLE_EQ(ops[4].X1, 1);
    EXPECT_EQ(ops[5].What, DrawOp::Kind::SetAutoSize);
    EXPECT_DOUBLE_EQ(ops[5].X1, 1);
    EXPECT_EQ(ops[0].What, DrawOp::Kind::Clear);
    EXPECT_EQ(ops[1].What, DrawOp::Kind::Picture);
    EXPECT_EQ(ops[1].Text, "girder_t");
    EXPECT_DOUBLE_EQ(ops[1].X2, 30);
    EXPECT_DOUBLE_EQ(ops[1].Y2, 40);
    EXPECT_EQ(ops[2].What, DrawOp::Kind::SetPicture);
    EXPECT_EQ(ops[3].What, DrawOp::Kind::EndDoc);
}

TEST(DrawingSurface, AFailingDeviceLeavesThePositionWhereItWas) {
    RecordingSurface s;
    s.Scale(0, 0, 100, 100);
    s.SetCurrent(5, 6);
    s.FailAfter(0);
    EXPECT_THROW(s.Print("text"), std::runtime_error);
    EXPECT_THROW(s.Line(1, 1, 9, 9), std::runtime_error);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 5);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 6);
    EXPECT_TRUE(s.Ops().empty());
}

TEST(DrawingSurface, PaletteAndSystemColours) {
    struct Case {
        int index;
        Colour rgb;
    };
    for (const Case& c : {Case{0, 0x000000}, Case{2, 0x008000}, Case{4, 0x000080}, Case{7, 0xC0C0C0},
                          Case{12, 0x0000FF}, Case{15, 0xFFFFFF}, Case{16, 0x000000}, Case{-1, 0x000000}})
        EXPECT_EQ(PaletteColour(c.index), c.rgb) << c.index;
    EXPECT_EQ(SystemColour(0), 0x80000000u);
    EXPECT_TRUE(IsSystemColour(SystemColour(8)));
    EXPECT_FALSE(IsSystemColour(kWhite));
}

TEST(DrawingSurface, NumbersWithoutAPatternPrintInTheNumberFieldForm) {
    EXPECT_EQ(NumberFieldText(5.0), " 5 ");
    EXPECT_EQ(NumberFieldText(-2.5), "-2.5 ");
    EXPECT_EQ(NumberFieldText(0.0), " 0 ");
    EXPECT_EQ(NumberFieldText(1.15f, ','), " 1,15 ");
}

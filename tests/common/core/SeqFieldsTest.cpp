#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/FileEnd.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"

using common::SeqFieldError;
using common::SeqReader;
using common::SeqWriter;

namespace {
std::string Fixture(const char* name) {
    const auto bytes = common::ReadFileBytes(std::string(MERVANE_TEST_DIR) + "/fixtures/text/" + name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes.value_or("");
}

// The kind of SeqFieldError that f throws, or -1 when it throws none.
template <typename F>
int ErrorKind(F f) {
    try {
        f();
    } catch (const SeqFieldError& e) {
        return static_cast<int>(e.kind());
    }
    return -1;
}
constexpr int kPastEnd = static_cast<int>(SeqFieldError::Kind::PastEnd);
constexpr int kNotANumber = static_cast<int>(SeqFieldError::Kind::NotANumber);
constexpr int kOutOfRange = static_cast<int>(SeqFieldError::Kind::OutOfRange);
}  // namespace

TEST(SeqReader, QuotedAndPlainTextFields) {
    SeqReader in(
        "\"S 355, normal\" , 355,  \"  padded  \",plain text , 7\r\n"
        "\"say \"\"hi\"\"\",\"\",\"open to the line end\r\n"
        "\"closed\" dropped,  last\r\n");
    EXPECT_EQ(in.ReadText(), "S 355, normal");
    EXPECT_EQ(in.ReadNumber(), 355.0);
    EXPECT_EQ(in.ReadText(), "  padded  ");
    EXPECT_EQ(in.ReadText(), "plain text");
    EXPECT_EQ(in.ReadNumber(), 7.0);
    EXPECT_EQ(in.ReadText(), "say \"hi\"");
    EXPECT_EQ(in.ReadText(), "");
    EXPECT_EQ(in.ReadText(), "open to the line end");
    EXPECT_EQ(in.ReadText(), "closed");
    EXPECT_EQ(in.ReadText(), "last");
    EXPECT_TRUE(in.AtEnd());
}

// The same bulb-flat rows written five to a line (commas, blanks, a tab) and
// one to a line read as the same fifteen numbers.
TEST(SeqReader, OneNumberPerLineAndFivePerLineReadAlike) {
    const double expected[] = {100, 6, 14.5, 3.5, 810, 120, 6.5, 16.5, 4, 1030, 140, 7, 19.5, 4.5, 1200};
    for (const char* name : {"five_per_line.dat", "one_per_line.dat"}) {
        SeqReader in(Fixture(name), common::FieldEnd::DelimiterOrDataEnd);  // data that ends without a line end
        for (double v : expected) EXPECT_EQ(in.ReadNumber(), v) << name;
        EXPECT_TRUE(in.AtEnd()) << name;
        EXPECT_EQ(ErrorKind([&] { in.ReadNumber(); }), kPastEnd) << name;
    }
}

TEST(SeqReader, NumberFields) {
    struct Case {
        const char* field;
        double value;
    };
    const Case good[] = {
        {"0.5", 0.5},    {".5", 0.5}, {"-2.1E+5", -210000}, {"+3", 3},     {"5.", 5}, {"\"12\"", 12},
        {"1e-3", 0.001}, {"-0", 0},   {"007", 7},           {"1E-400", 0},
    };
    for (const auto& c : good) {
        SeqReader in(std::string(c.field) + "\r\n");
        EXPECT_EQ(in.ReadNumber(), c.value) << c.field;
        EXPECT_TRUE(in.AtEnd()) << c.field;
    }
    struct Bad {
        const char* data;
        int kind;
    };
    const Bad bad[] = {
        // clang-format off
        {"12mm", kNotANumber}, {"1.5.3", kNotANumber}, {"abc", kNotANumber}, {"E5", kNotANumber},
        {"1e", kNotANumber},   {"inf", kNotANumber},   {"nan", kNotANumber}, {"0x10", kNotANumber},
        {",5", kNotANumber},   {"\"\"", kNotANumber},  {"1,5", -1},          {"1E400", kOutOfRange},
        {"-1E400", kOutOfRange}, {"", kPastEnd},       {" \r\n \x1a", kPastEnd},
        // clang-format on
    };
    for (const auto& c : bad) {
        SeqReader in(std::string(c.data) + "\r\n");
        EXPECT_EQ(ErrorKind([&] { in.ReadNumber(); }), c.kind) << c.data;
    }
}

TEST(SeqReader, SingleAndInt16Fields) {
    SeqReader in("3.4028235E+38, 0.1, 1E39, 1E-50, 2.5, 3.5, -2.5, -32768, 32767, 32768, 32767.5, x\r\n");
    EXPECT_EQ(in.ReadSingle(), std::numeric_limits<float>::max());  // 3.4028235E+38 rounds to it
    EXPECT_EQ(in.ReadSingle(), 0.1f);
    EXPECT_EQ(ErrorKind([&] { in.ReadSingle(); }), kOutOfRange);
    EXPECT_EQ(in.ReadSingle(), 0.0f);
    EXPECT_EQ(in.ReadInt16(), 2);  // halves to even
    EXPECT_EQ(in.ReadInt16(), 4);
    EXPECT_EQ(in.ReadInt16(), -2);
    EXPECT_EQ(in.ReadInt16(), -32768);
    EXPECT_EQ(in.ReadInt16(), 32767);
    EXPECT_EQ(ErrorKind([&] { in.ReadInt16(); }), kOutOfRange);
    EXPECT_EQ(ErrorKind([&] { in.ReadInt16(); }), kOutOfRange);  // rounds to 32768
    EXPECT_EQ(ErrorKind([&] { in.ReadInt16(); }), kNotANumber);
}

TEST(SeqReader, LineEndsAndLinesAndTruncatedData) {
    SeqReader fields("1\r\n2\n3\r4\r");
    for (double v : {1.0, 2.0, 3.0, 4.0}) EXPECT_EQ(fields.ReadNumber(), v);
    EXPECT_EQ(ErrorKind([&] { fields.ReadNumber(); }), kPastEnd);

    // The current input-file layout: a number line, then whole text lines.
    SeqReader lines("221\r\nDeck 3, \"aft\"  \r\n\r\n7\nlast\n");
    EXPECT_EQ(lines.ReadInt16(), 221);
    EXPECT_EQ(lines.ReadLine(), "Deck 3, \"aft\"  ");
    EXPECT_EQ(lines.ReadLine(), "");
    EXPECT_EQ(lines.ReadNumber(), 7.0);
    EXPECT_EQ(lines.ReadLine(), "last");
    EXPECT_EQ(ErrorKind([&] { lines.ReadLine(); }), kPastEnd);

    // A record cut short: the fields present read, the next one is PastEnd.
    SeqReader cut("\"S 235\", 235, 225,");
    EXPECT_EQ(cut.ReadText(), "S 235");
    EXPECT_EQ(cut.ReadNumber(), 235.0);
    EXPECT_EQ(cut.ReadNumber(), 225.0);
    EXPECT_EQ(ErrorKind([&] { cut.ReadNumber(); }), kPastEnd);
    EXPECT_EQ(ErrorKind([&] { cut.ReadText(); }), kPastEnd);
}

// The programs end every field with its line end (or a comma): a field that
// runs into the end of a file may be cut short ("-30" cut to "-3") and is
// refused, whatever its kind; a field ended by a comma, a line end or a lone
// CR is whole. A line already taken from its file, or a table, takes the
// end of the data as the field's end.
TEST(SeqReader, AFieldThatRunsIntoTheEndOfTheFileIsCut) {
    constexpr int kCut = static_cast<int>(SeqFieldError::Kind::Cut);
    struct Case {
        const char* data;
        int number, text, line;  // the kind ReadNumber, ReadText and ReadLine throw (-1: none)
    };
    const Case cases[] = {
        {"-3", kCut, kCut, kCut},      {"-3 ", kCut, kCut, kCut},    {"-3\x1a", kCut, kCut, kCut},
        {"-3 \x1a", kCut, kCut, kCut}, {"\"-3\"", kCut, kCut, kCut}, {"\"Deck\" tail", kNotANumber, kCut, kCut},
        {"-30\r\n", -1, -1, -1},       {"-30\r", -1, -1, -1},        {"-30\n", -1, -1, -1},
        {"-30,", -1, -1, kCut},        {"-30 \r\n\x1a", -1, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorKind([&] { SeqReader(c.data).ReadNumber(); }), c.number) << c.data;
        EXPECT_EQ(ErrorKind([&] { SeqReader(c.data).ReadText(); }), c.text) << c.data;
        EXPECT_EQ(ErrorKind([&] { SeqReader(c.data).ReadLine(); }), c.line) << c.data;
        EXPECT_EQ(ErrorKind([&] { SeqReader(c.data, common::FieldEnd::DelimiterOrDataEnd).ReadText(); }), -1) << c.data;
    }
    SeqReader in("1,2\r\n-3");
    in.ReadNumber();
    in.ReadNumber();
    try {
        in.ReadNumber();
        ADD_FAILURE() << "a cut field was taken";
    } catch (const SeqFieldError& e) {
        EXPECT_EQ(in.FieldLine(), 2);
        EXPECT_STREQ(e.what(),
                     "the file ends after \"-3\", before the line end that ends the field: it may be cut short");
    }
    EXPECT_EQ(SeqReader("-3", common::FieldEnd::DelimiterOrDataEnd).ReadNumber(), -3.0);
}

// One value to a line: a line with two values or none is refused with its
// line, where the free fields would shift every later value.
TEST(LineFieldReader, EachLineHoldsOneValue) {
    common::LineFieldReader in("220\r\nDeck, 3\r\n 12 \r\n1,\r\n\"7\"\r\n1,5\r\n\r\n1e400\r\n12mm\r\n");
    EXPECT_EQ(in.Text("version"), "220");
    EXPECT_EQ(in.Line("Project"), "Deck, 3");
    EXPECT_EQ(in.Number("a"), 12.0);
    EXPECT_EQ(in.Number("b"), 1.0);  // an empty field after the comma is no second value
    EXPECT_EQ(in.Number("c"), 7.0);
    const auto refused = [&in](const char* field) {
        try {
            in.Number(field);
        } catch (const common::LineFieldError& e) {
            return std::to_string(e.line()) + " " + e.what();
        }
        return std::string("taken");
    };
    EXPECT_EQ(refused("p"), "6 line 6 (p): \"1,5\" holds more than one value");
    EXPECT_EQ(refused("q"), "7 line 7 (q): \"\" is not a number");
    EXPECT_EQ(refused("r"), "8 line 8 (r): \"1e400\" is beyond the number range");
    EXPECT_EQ(refused("s"), "9 line 9 (s): \"12mm\" is not a number");
    EXPECT_EQ(refused("t"), "10 the file ends at line 9, before t");
}

// The last line read must end with its line end: a file cut inside it is
// refused with that line; a file cut at a line end, between CR and LF
// included, gives whole values. A line after the last field that holds
// anything but blanks refuses the file with that line; blank lines and an
// end-of-file mark are its end.
TEST(LineFieldReader, AFileThatEndsInsideItsLastLineOrGoesOnIsRefused) {
    const auto read = [](const std::string& bytes) {
        common::LineFieldReader in(bytes);
        try {
            in.Line("Project");
            const double v = in.Number("SigxB");
            common::RefuseLinesAfter(bytes, 2);
            return common::GeneralText(v);
        } catch (const common::LineFieldError& e) {
            return std::to_string(e.line()) + " " + e.what();
        }
    };
    const std::string goesOn =
        ": the file goes on after its last field: a file of another program, or a line added or doubled?";
    EXPECT_EQ(read("Deck\r\n-30\r\n"), "-30");
    EXPECT_EQ(read("Deck\r\n-30\r"), "-30");
    EXPECT_EQ(read("Deck\r\n-30\r\n\r\n \t\r\n\x1a"), "-30");
    EXPECT_EQ(read("Deck\r\n-30\r\nmore"), "3 line 3" + goesOn);
    EXPECT_EQ(read("Deck\r\n-30\r\n-30\r\n"), "3 line 3" + goesOn);
    EXPECT_EQ(read("Deck\r\n-30\r\n\r\n  \r\n\tx\r\n"), "5 line 5" + goesOn);
    EXPECT_EQ(read("Deck\r\n-3"),
              "2 the file ends inside line 2 (SigxB), after \"-3\", before its line end: the value may be cut short");
    EXPECT_EQ(read("Deck\r\n"), "2 the file ends at line 1, before SigxB");
    EXPECT_EQ(read("De"),
              "1 the file ends inside line 1 (Project), after \"De\", before its line end: the value may be cut short");
}

// The line of a field, for the messages of the free-field readers.
TEST(SeqReader, FieldLine) {
    common::SeqReader in("a,b\r\n\r\n1\rx\n");
    in.ReadText();
    in.ReadText();
    EXPECT_EQ(in.FieldLine(), 1);
    in.ReadNumber();
    EXPECT_EQ(in.FieldLine(), 3);
    EXPECT_THROW(in.ReadNumber(), common::SeqFieldError);
    EXPECT_EQ(in.FieldLine(), 4);
}

TEST(SeqWriter, WritesQuotedTextsNumbersAndLinesWithCrLf) {
    SeqWriter w;
    w.Integer(221).EndLine();
    w.PlainLine("Deck 3, \"aft\"");
    w.Text("S 355, \"x\"").Number(0.1f).Number(210000.0).Number(-2.5e-7f).Integer(-3).EndLine();
    w.PlainLine("two\r\nlines");
    w.Text(
         "20 \xC2\xB0"
         "C, 5 \xE2\x82\xAC")
        .EndLine();  // degree sign and euro in UTF-8
    EXPECT_EQ(w.Bytes(),
              "221\r\n"
              "Deck 3, \"aft\"\r\n"
              "\"S 355, \"\"x\"\"\",0.1,210000,-2.5E-07,-3\r\n"
              "two  lines\r\n"
              "\"20 \xB0"
              "C, 5 \x80\"\r\n");

    SeqReader in(w.Bytes());
    EXPECT_EQ(in.ReadInt16(), 221);
    EXPECT_EQ(in.ReadLine(), "Deck 3, \"aft\"");
    EXPECT_EQ(in.ReadText(), "S 355, \"x\"");
    EXPECT_EQ(in.ReadSingle(), 0.1f);
    EXPECT_EQ(in.ReadNumber(), 210000.0);
    EXPECT_EQ(in.ReadSingle(), -2.5e-7f);
    EXPECT_EQ(in.ReadInt16(), -3);
    EXPECT_EQ(in.ReadLine(), "two  lines");
    EXPECT_EQ(in.ReadText(),
              "20 \xC2\xB0"
              "C, 5 \xE2\x82\xAC");
    EXPECT_TRUE(in.AtEnd());
}

// A NaN or an infinity is refused before anything is written, so a save fails
// instead of leaving a file that cannot be read again.
TEST(SeqWriter, RefusesNonFiniteNumbers) {
    SeqWriter w;
    w.Number(1.0);
    EXPECT_THROW(w.Number(std::nan("")), common::CalcFailure);
    EXPECT_THROW(w.Number(std::numeric_limits<float>::infinity()), common::CalcFailure);
    EXPECT_THROW(common::SeqNumberText(-std::numeric_limits<double>::infinity()), common::CalcFailure);
    EXPECT_EQ(w.Bytes(), "1");
}

// Values written and read back are the same values, bit for bit (a negative
// zero is written as "0", the one value that comes back with another sign).
TEST(SeqWriter, NumbersReadBackExactly) {
    const float floats[] = {0.1f,
                            1.15f,
                            1.0f / 3.0f,
                            16777215.0f,
                            999.6f,
                            12.7f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            -123456.79f};
    const double doubles[] = {0.1, static_cast<double>(0.1f), 1.0 / 3.0, 210000, 4.9e-324, -1.7976931348623157e308};
    SeqWriter w;
    for (float f : floats) w.Number(f).EndLine();
    for (double d : doubles) w.Number(d).EndLine();
    SeqReader in(w.Bytes());
    for (float f : floats) {
        const float back = in.ReadSingle();
        EXPECT_EQ(std::memcmp(&back, &f, sizeof f), 0) << f;
    }
    for (double d : doubles) EXPECT_EQ(in.ReadNumber(), d) << d;
    EXPECT_TRUE(in.AtEnd());
}

// Qt sets the C locale from the environment; under a decimal-comma locale the
// files still read and write "." decimals. Runs where such a locale exists.
TEST(SeqFields, IndependentOfTheCLocale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "nb_NO.UTF-8", "fr_FR.UTF-8", "de_DE"})
        if ((found = std::setlocale(LC_NUMERIC, name))) break;
    if (!found) GTEST_SKIP() << "no decimal-comma locale installed";
    SeqReader in("7.5, 2.1E+5\r\n");
    const double a = in.ReadNumber();
    const double b = in.ReadNumber();
    const std::string text = common::SeqNumberText(0.25);
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(a, 7.5);
    EXPECT_EQ(b, 210000.0);
    EXPECT_EQ(text, "0.25");
}

#pragma once
// Sequential-file fields: the free format in which the tables and the input
// files hold their values.
//
// Reading (SeqReader), over the bytes of a file in Windows-1252:
//   - Fields are separated by a comma or a line end (CRLF, LF or CR); a
//     number field also ends at a blank, so "1 2,3" holds three numbers.
//     Blanks, tabs and line ends before a field are skipped, so one value per
//     line and five per line read alike.
//   - A text field is either in double quotes (it may then hold commas and
//     blanks; "" inside stands for one double quote; anything between the
//     closing quote and the next comma or line end is dropped) or runs up to
//     the next comma or line end, its surrounding blanks removed.
//   - A number field is an optional sign, digits with at most one ".", and an
//     optional exponent (E, optional sign, digits), with or without a digit
//     before the point ("0.5", ".5", "-2.1E+5"); it may stand in double quotes.
//     Anything else ("1,5" as one field, "12mm", an empty field between two
//     commas) is NotANumber, and a value beyond the range of the type read is
//     OutOfRange.
//   - Reading past the last field is PastEnd. Trailing blanks, line ends and
//     end-of-file marks (0x1A) count as the end.
//   - The programs' writers end every field with a comma or its line end: in
//     a file (FieldEnd::Delimiter) a field that runs into the end of the
//     data is Cut, as the file may have been cut inside it ("-30" cut to
//     "-3"). A reader of a line already taken from its file, or of a table a
//     person edits, takes the end of the data as the field's end
//     (FieldEnd::DelimiterOrDataEnd).
// Writing (SeqWriter), to Windows-1252 bytes with CRLF line ends:
//   - Fields of one record are separated by commas, the record ended by CRLF.
//   - A text is written in double quotes, a double quote inside it doubled; a
//     line end inside a text (or a plain line) is written as a blank, since it
//     would split the record; characters without a Windows-1252 form become "?".
//   - A number is written in its general form with "." (RoundTripText in
//     NumberFormat.h): "210000", "0.1", "1E+07"; it reads back as exactly the
//     same float or double. A NaN or infinity is not written: it throws
//     CalcFailure, so that no file is saved that could not be read again.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class SeqFieldError : public std::runtime_error {
public:
    enum class Kind { PastEnd, NotANumber, OutOfRange, Cut };
    SeqFieldError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// What ends a field: a comma or line end only, or the end of the data too.
enum class FieldEnd { Delimiter, DelimiterOrDataEnd };

// Reads fields from the bytes of a file (Windows-1252); texts come back UTF-8.
class SeqReader {
public:
    explicit SeqReader(std::string bytes, FieldEnd end = FieldEnd::Delimiter)
        : data_(std::move(bytes)), fieldEnd_(end) {}

    // True when nothing but blanks, tabs, line ends and end-of-file marks remain.
    bool AtEnd() const;

    // A text field: quoted ("a, b") or up to the next comma or line end, with
    // surrounding blanks removed. Throws PastEnd at the end of the data.
    std::string ReadText();

    // A number field as a double. Throws PastEnd at the end, NotANumber for a
    // field that is not a number in "." notation, OutOfRange beyond the double
    // range.
    double ReadNumber();

    // A number field read straight to single precision (the nearest single to
    // the decimal text, as a single-precision field needs); OutOfRange when it
    // rounds beyond the single range.
    float ReadSingle();

    // A number field for a 16-bit integer: rounded to the nearest whole
    // number, halves to even (2.5 -> 2); OutOfRange outside -32768..32767.
    std::int16_t ReadInt16();

    // True when the text field last read opened a double quote that its line
    // does not close (the text then runs to the line end).
    bool LastTextUnclosed() const { return unclosed_; }

    // The next field read as a text (ReadText), without taking it: the whole
    // field for a message about it. Throws PastEnd at the end of the data.
    std::string PeekText();

    // The rest of the current line (without its line end), as a line read.
    // Throws PastEnd at the end of the data, and Cut for a line without its
    // line end where fields end at a delimiter only.
    std::string ReadLine();

    // The line (1-based) on which the field last read, or the one that could
    // not be read, begins; for a messages's "line 12".
    int FieldLine() const;
    // The last line that holds anything but blanks (its line end aside); 0
    // for data of blanks and line ends only.
    int LastLine() const;
    // The line on which the next field begins; 0 when no field is left.
    int NextFieldLine() const;

    // Where reading stands, to read ahead and come back.
    struct Position {
        std::size_t pos = 0, fieldStart = 0;
    };
    Position Mark() const { return {pos_, fieldStart_}; }
    void Restore(const Position& at) {
        pos_ = at.pos;
        fieldStart_ = at.fieldStart;
    }

private:
    // The line (1-based) of a byte position; counts on from the position
    // last asked for, so reading a file field by field stays linear.
    int LineAt(std::size_t pos) const;
    void SkipBlanks();
    void SkipSeparatorsBeforeField();
    void ConsumeDelimiter();
    // Cut, where fields end at a delimiter only and the field that ends at
    // `end` is followed by nothing but blanks or an end-of-file mark.
    void RefuseCutField(std::size_t end) const;
    std::string NumberToken();
    std::string data_;
    FieldEnd fieldEnd_;
    std::size_t pos_ = 0;
    std::size_t fieldStart_ = 0;
    bool unclosed_ = false;
    mutable std::size_t countedTo_ = 0;
    mutable int countedLine_ = 1;
};

// A file whose values each stand on a line of their own (the current case
// formats): a value never runs on into the next line, an empty line is not
// skipped, and a line holding more than its one value is refused. The last
// line of the file read must end with its line end, as the programs write
// every line: a file that ends inside it is refused (it may be cut short). A
// failure throws LineFieldError, whose text names the line and the reason.
class LineFieldError : public std::runtime_error {
public:
    LineFieldError(int line, const std::string& why) : std::runtime_error(why), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

class LineFieldReader {
public:
    explicit LineFieldReader(std::string_view bytes);

    // The next line as a whole (a text such as the project name); `field`
    // names it in the message when the file ends before it.
    const std::string& Line(const char* field);
    // The next line as one number: a number field of the sequential rules,
    // blanks around it allowed, and at most an empty field after a comma.
    // "1,5" is two values on one line and is refused.
    double Number(const char* field);
    // The next line as one text field of the sequential rules (quoted or not).
    std::string Text(const char* field);
    // "line 12 (p)" of the line last read, for a caller's own refusal.
    std::string Where(const char* field) const;

private:
    [[noreturn]] void Refuse(const char* field, const std::string& line, const std::string& why) const;
    std::vector<std::string> lines_;
    bool lastLineEnded_ = true;
    std::size_t next_ = 0;
};

// Builds the bytes of a sequential file: fields written with "Write" rules
// (texts in double quotes, numbers in their general form with "."), separated
// by commas, each record ended by CRLF.
class SeqWriter {
public:
    SeqWriter& Text(std::string_view utf8);
    SeqWriter& Number(double v);
    SeqWriter& Number(float v);
    SeqWriter& Integer(long long v);
    // Ends the current record (line).
    SeqWriter& EndLine();
    // A whole line written as it stands (no quotes, no commas).
    SeqWriter& PlainLine(std::string_view utf8);
    const std::string& Bytes() const { return out_; }

private:
    void Separate();
    std::string out_;
    bool lineOpen_ = false;
};

// The field written for a number: general form, "." decimal, no leading blank,
// as many digits as reading it back exactly needs. Throws CalcFailure for a
// NaN or an infinity.
std::string SeqNumberText(double v);
std::string SeqNumberText(float v);

}  // namespace common

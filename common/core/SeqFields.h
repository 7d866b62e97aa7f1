#pragma once
// Sequential-file fields: the free format in which the tables and the input
// files hold their values. Fields are separated by commas or line ends
// (numbers also by blanks); a text field may be enclosed in double quotes;
// numbers always use "." as the decimal separator.
#include <stdexcept>
#include <string>
#include <string_view>

namespace common {

class SeqFieldError : public std::runtime_error {
public:
    enum class Kind { PastEnd, NotANumber };
    SeqFieldError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// Reads fields from the bytes of a file (Windows-1252); texts come back UTF-8.
class SeqReader {
public:
    explicit SeqReader(std::string bytes) : data_(std::move(bytes)) {}

    // True when nothing but blanks, tabs, line ends and end-of-file marks remain.
    bool AtEnd() const;

    // A text field: quoted ("a, b") or up to the next comma or line end, with
    // surrounding blanks removed. Throws PastEnd at the end of the data.
    std::string ReadText();

    // A number field. Throws PastEnd at the end and NotANumber for a field
    // that is not a whole number in "." notation.
    double ReadNumber();

    // The rest of the current line (without its line end), as a line read.
    // Throws PastEnd at the end of the data.
    std::string ReadLine();

private:
    void SkipBlanks();
    void SkipSeparatorsBeforeField();
    void ConsumeDelimiter();
    std::string data_;
    std::size_t pos_ = 0;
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

// The field written for a number: general form, "." decimal, no leading blank.
std::string SeqNumberText(double v);
std::string SeqNumberText(float v);

}  // namespace common

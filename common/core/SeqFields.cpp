#include "common/core/SeqFields.h"

#include <algorithm>
#include <cmath>

#include "common/core/CheckedMath.h"
#include "common/core/FileEnd.h"
#include "common/core/NumberFormat.h"
#include "common/core/NumberParse.h"
#include "common/core/Rounding.h"
#include "common/core/TextFile.h"

namespace common {

namespace {
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

[[noreturn]] void Fail(SeqFieldError::Kind kind, const std::string& what) { throw SeqFieldError(kind, what); }

// A number token as T: NotANumber unless it is a whole number text in "."
// notation, OutOfRange beyond T's range.
template <typename T>
T ParseToken(const std::string& token) {
    T v{};
    if (!ParseDotNumber(token, v))
        Fail(SeqFieldError::Kind::NotANumber, "Type mismatch: " + QuoteShort(Cp1252ToUtf8(token)) + " is not a number");
    if (std::isinf(v))
        Fail(SeqFieldError::Kind::OutOfRange,
             "Overflow: " + QuoteShort(Cp1252ToUtf8(token)) + " is beyond the number range");
    return v;
}
}  // namespace

bool SeqReader::AtEnd() const {
    for (std::size_t i = pos_; i < data_.size(); ++i) {
        const char c = data_[i];
        if (!IsBlank(c) && !IsLineEnd(c) && c != '\x1a') return false;
    }
    return true;
}

void SeqReader::SkipBlanks() {
    while (pos_ < data_.size() && IsBlank(data_[pos_])) ++pos_;
}

void SeqReader::SkipSeparatorsBeforeField() {
    while (pos_ < data_.size() && (IsBlank(data_[pos_]) || IsLineEnd(data_[pos_]))) ++pos_;
    fieldStart_ = pos_;
}

int SeqReader::LineAt(std::size_t pos) const {
    const std::size_t end = std::min(pos, data_.size());
    if (end < countedTo_) {
        countedTo_ = 0;
        countedLine_ = 1;
    }
    for (std::size_t i = countedTo_; i < end; ++i) {
        if (data_[i] == '\n' || (data_[i] == '\r' && (i + 1 >= data_.size() || data_[i + 1] != '\n'))) ++countedLine_;
    }
    countedTo_ = end;
    return countedLine_;
}

int SeqReader::FieldLine() const { return LineAt(fieldStart_); }

int SeqReader::LastLine() const {
    std::size_t last = data_.size();
    while (last > 0 && (IsBlank(data_[last - 1]) || IsLineEnd(data_[last - 1]) || data_[last - 1] == '\x1a')) --last;
    return last == 0 ? 0 : LineAt(last - 1);
}

int SeqReader::NextFieldLine() const {
    if (AtEnd()) return 0;
    std::size_t next = pos_;
    while (next < data_.size() && (IsBlank(data_[next]) || IsLineEnd(data_[next]))) ++next;
    return LineAt(next);
}

void SeqReader::RefuseCutField(std::size_t end) const {
    if (fieldEnd_ == FieldEnd::DelimiterOrDataEnd) return;
    std::size_t after = end;
    while (after < data_.size() && IsBlank(data_[after])) ++after;
    if (after < data_.size() && data_[after] != '\x1a') return;
    Fail(SeqFieldError::Kind::Cut,
         "the file ends after " +
             QuoteShort(Cp1252ToUtf8(std::string_view(data_).substr(fieldStart_, end - fieldStart_))) +
             ", before the line end that ends the field: it may be cut short");
}

void SeqReader::ConsumeDelimiter() {
    RefuseCutField(pos_);
    SkipBlanks();
    if (pos_ >= data_.size()) return;
    if (data_[pos_] == ',') {
        ++pos_;
        return;
    }
    if (data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
        return;
    }
    if (data_[pos_] == '\n') ++pos_;
}

std::string SeqReader::ReadText() {
    SkipSeparatorsBeforeField();
    if (AtEnd()) Fail(SeqFieldError::Kind::PastEnd, "Input past end of file");
    std::string field;
    unclosed_ = false;
    if (data_[pos_] == '"') {
        ++pos_;
        unclosed_ = true;
        while (pos_ < data_.size() && !IsLineEnd(data_[pos_])) {
            if (data_[pos_] == '"') {
                if (pos_ + 1 < data_.size() && data_[pos_ + 1] == '"') {
                    field += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                unclosed_ = false;
                break;
            }
            field += data_[pos_++];
        }
        // Anything between the closing quote and the delimiter is dropped.
        while (pos_ < data_.size() && data_[pos_] != ',' && !IsLineEnd(data_[pos_])) ++pos_;
    } else {
        while (pos_ < data_.size() && data_[pos_] != ',' && !IsLineEnd(data_[pos_])) field += data_[pos_++];
        while (!field.empty() && IsBlank(field.back())) field.pop_back();
    }
    ConsumeDelimiter();
    return Cp1252ToUtf8(field);
}

std::string SeqReader::PeekText() {
    const std::size_t pos = pos_;
    const std::size_t fieldStart = fieldStart_;
    const bool unclosed = unclosed_;
    const FieldEnd end = fieldEnd_;
    // A look at the field for a message never refuses it as cut: the read
    // that takes it does.
    fieldEnd_ = FieldEnd::DelimiterOrDataEnd;
    std::string text;
    try {
        text = ReadText();
    } catch (const SeqFieldError&) {
        fieldEnd_ = end;
        throw;
    }
    fieldEnd_ = end;
    pos_ = pos;
    fieldStart_ = fieldStart;
    unclosed_ = unclosed;
    return text;
}

std::string SeqReader::NumberToken() {
    SkipSeparatorsBeforeField();
    if (AtEnd()) Fail(SeqFieldError::Kind::PastEnd, "Input past end of file");
    bool quoted = false;
    if (data_[pos_] == '"') {
        quoted = true;
        ++pos_;
    }
    std::string token;
    while (pos_ < data_.size()) {
        const char c = data_[pos_];
        if (c == ',' || IsLineEnd(c) || IsBlank(c) || c == '"') break;
        token += c;
        ++pos_;
    }
    if (quoted && pos_ < data_.size() && data_[pos_] == '"') ++pos_;
    ConsumeDelimiter();
    if (token.empty()) Fail(SeqFieldError::Kind::NotANumber, "Type mismatch: empty number field");
    return token;
}

double SeqReader::ReadNumber() { return ParseToken<double>(NumberToken()); }

float SeqReader::ReadSingle() { return ParseToken<float>(NumberToken()); }

std::int16_t SeqReader::ReadInt16() {
    const std::string token = NumberToken();
    const std::optional<std::int16_t> v = WholeOf<std::int16_t>(ParseToken<double>(token));
    if (!v)
        Fail(SeqFieldError::Kind::OutOfRange,
             "Overflow: " + QuoteShort(Cp1252ToUtf8(token)) + " is beyond the range of a whole-number field");
    return *v;
}

std::string SeqReader::ReadLine() {
    fieldStart_ = pos_;
    if (pos_ >= data_.size()) Fail(SeqFieldError::Kind::PastEnd, "Input past end of file");
    std::string line;
    while (pos_ < data_.size() && !IsLineEnd(data_[pos_])) line += data_[pos_++];
    if (pos_ >= data_.size()) RefuseCutField(pos_);
    if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    return Cp1252ToUtf8(line);
}

std::string GoesOnAfterLastField(int line) {
    return "line " + std::to_string(line) +
           ": the file goes on after its last field: a file of another program, or a line added or doubled?";
}

void RefuseLinesAfter(std::string_view bytes, int read) {
    const std::vector<std::string> lines = SplitLines(bytes);
    for (std::size_t i = static_cast<std::size_t>(std::max(read, 0)); i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (std::any_of(line.begin(), line.end(), [](char c) { return !IsBlank(c) && c != '\x1a'; }))
            throw LineFieldError(static_cast<int>(i) + 1, GoesOnAfterLastField(static_cast<int>(i) + 1));
    }
}

LineFieldReader::LineFieldReader(std::string_view bytes)
    : lines_(SplitLines(bytes)), lastLineEnded_(bytes.empty() || IsLineEnd(bytes.back())) {}

const std::string& LineFieldReader::Line(const char* field) {
    if (next_ >= lines_.size())
        throw LineFieldError(
            static_cast<int>(next_) + 1,
            (next_ == 0 ? std::string("the file is empty") : "the file ends at line " + std::to_string(next_)) +
                ", before " + field);
    const std::string& line = lines_[next_++];
    if (next_ == lines_.size() && !lastLineEnded_)
        throw LineFieldError(static_cast<int>(next_), "the file ends inside line " + std::to_string(next_) + " (" +
                                                          field + "), after " + QuoteShort(line) +
                                                          ", before its line end: the value may be cut short");
    return line;
}

std::string LineFieldReader::Where(const char* field) const {
    return "line " + std::to_string(next_) + " (" + field + ")";
}

void LineFieldReader::Refuse(const char* field, const std::string& line, const std::string& why) const {
    throw LineFieldError(static_cast<int>(next_), Where(field) + ": " + QuoteShort(line) + " " + why);
}

double LineFieldReader::Number(const char* field) {
    const std::string& line = Line(field);
    SeqReader r(Utf8ToCp1252(line), FieldEnd::DelimiterOrDataEnd);  // the line, without its line end
    double v = 0;
    try {
        v = r.ReadNumber();
    } catch (const SeqFieldError& e) {
        if (e.kind() == SeqFieldError::Kind::OutOfRange) Refuse(field, line, "is beyond the number range");
        Refuse(field, line, "is not a number");
    }
    // A trailing comma with nothing after it is allowed; a second value is not.
    if (!r.AtEnd()) Refuse(field, line, "holds more than one value");
    return v;
}

std::string LineFieldReader::Text(const char* field) {
    const std::string& line = Line(field);
    SeqReader r(Utf8ToCp1252(line), FieldEnd::DelimiterOrDataEnd);
    std::string text;
    try {
        text = r.ReadText();
    } catch (const SeqFieldError&) {
        Refuse(field, line, "holds no value");
    }
    if (!r.AtEnd()) Refuse(field, line, "holds more than one value");
    return text;
}

namespace {
template <typename T>
std::string NumberField(T v) {
    if (std::isnan(v)) throw CalcFailure(CalcFailure::Kind::NotANumber, "number field: not a number");
    if (std::isinf(v)) throw CalcFailure(CalcFailure::Kind::Overflow, "number field: overflow");
    return RoundTripText(v, '.');
}

}  // namespace

std::string SeqNumberText(double v) { return NumberField(v); }
std::string SeqNumberText(float v) { return NumberField(v); }

void SeqWriter::Separate() {
    if (lineOpen_) out_ += ',';
    lineOpen_ = true;
}

SeqWriter& SeqWriter::Text(std::string_view utf8) {
    Separate();
    out_ += '"';
    for (char c : LineBytes(utf8)) {
        if (c == '"') out_ += '"';
        out_ += c;
    }
    out_ += '"';
    return *this;
}

SeqWriter& SeqWriter::Number(double v) {
    const std::string field = SeqNumberText(v);  // throws before anything is written
    Separate();
    out_ += field;
    return *this;
}

SeqWriter& SeqWriter::Number(float v) {
    const std::string field = SeqNumberText(v);
    Separate();
    out_ += field;
    return *this;
}

SeqWriter& SeqWriter::Integer(long long v) {
    Separate();
    out_ += std::to_string(v);
    return *this;
}

SeqWriter& SeqWriter::EndLine() {
    out_ += "\r\n";
    lineOpen_ = false;
    return *this;
}

SeqWriter& SeqWriter::PlainLine(std::string_view utf8) {
    if (lineOpen_) EndLine();
    out_ += LineBytes(utf8);
    out_ += "\r\n";
    return *this;
}

}  // namespace common

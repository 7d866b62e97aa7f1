#include "SeqFields.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "NumberFormat.h"
#include "TextFile.h"

namespace common {

namespace {
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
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
}

void SeqReader::ConsumeDelimiter() {
    SkipBlanks();
    if (pos_ >= data_.size()) return;
    if (data_[pos_] == ',') { ++pos_; return; }
    if (data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
        return;
    }
    if (data_[pos_] == '\n') ++pos_;
}

std::string SeqReader::ReadText() {
    SkipSeparatorsBeforeField();
    if (AtEnd()) throw SeqFieldError(SeqFieldError::Kind::PastEnd, "Input past end of file");
    std::string field;
    if (data_[pos_] == '"') {
        ++pos_;
        while (pos_ < data_.size() && data_[pos_] != '"' && !IsLineEnd(data_[pos_])) field += data_[pos_++];
        if (pos_ < data_.size() && data_[pos_] == '"') ++pos_;
        // Anything between the closing quote and the delimiter is dropped.
        while (pos_ < data_.size() && data_[pos_] != ',' && !IsLineEnd(data_[pos_])) ++pos_;
    } else {
        while (pos_ < data_.size() && data_[pos_] != ',' && !IsLineEnd(data_[pos_])) field += data_[pos_++];
        while (!field.empty() && IsBlank(field.back())) field.pop_back();
    }
    ConsumeDelimiter();
    return Cp1252ToUtf8(field);
}

double SeqReader::ReadNumber() {
    SkipSeparatorsBeforeField();
    if (AtEnd()) throw SeqFieldError(SeqFieldError::Kind::PastEnd, "Input past end of file");
    bool quoted = false;
    if (data_[pos_] == '"') { quoted = true; ++pos_; }
    std::string token;
    while (pos_ < data_.size()) {
        const char c = data_[pos_];
        if (c == ',' || IsLineEnd(c) || IsBlank(c) || c == '"') break;
        token += c;
        ++pos_;
    }
    if (quoted && pos_ < data_.size() && data_[pos_] == '"') ++pos_;
    ConsumeDelimiter();
    if (token.empty()) throw SeqFieldError(SeqFieldError::Kind::NotANumber, "Type mismatch: empty number field");
    // Only sign, digits, one point and an exponent are a number here.
    for (char c : token) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'E' || c == 'e'))
            throw SeqFieldError(SeqFieldError::Kind::NotANumber, "Type mismatch: " + token);
    }
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size() || !std::isfinite(v))
        throw SeqFieldError(SeqFieldError::Kind::NotANumber, "Type mismatch: " + token);
    return v;
}

std::string SeqReader::ReadLine() {
    if (pos_ >= data_.size()) throw SeqFieldError(SeqFieldError::Kind::PastEnd, "Input past end of file");
    std::string line;
    while (pos_ < data_.size() && !IsLineEnd(data_[pos_])) line += data_[pos_++];
    if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    return Cp1252ToUtf8(line);
}

std::string SeqNumberText(double v) { return GeneralText(v, '.'); }
std::string SeqNumberText(float v) { return GeneralText(v, '.'); }

void SeqWriter::Separate() {
    if (lineOpen_) out_ += ',';
    lineOpen_ = true;
}

SeqWriter& SeqWriter::Text(std::string_view utf8) {
    Separate();
    out_ += '"';
    out_ += Utf8ToCp1252(utf8);
    out_ += '"';
    return *this;
}

SeqWriter& SeqWriter::Number(double v) {
    Separate();
    out_ += SeqNumberText(v);
    return *this;
}

SeqWriter& SeqWriter::Number(float v) {
    Separate();
    out_ += SeqNumberText(v);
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
    out_ += Utf8ToCp1252(utf8);
    out_ += "\r\n";
    return *this;
}

}  // namespace common

#include "common/core/TableRead.h"

#include "common/core/NumberFormat.h"

namespace common {

std::string TableRead::PathAndReason() const {
    const std::string where = line > 0 ? file + ", line " + std::to_string(line) : file;
    return detail.empty() ? where : where + ": " + detail;
}

std::string DatabaseFileMessage(const TableRead& read) { return "Error in databasefile: " + read.PathAndReason(); }

void RefuseUnlessAboveZero(float v, const char* what, int line) {
    if (!(v > 0.0f))
        throw TableRowError(TableRead::Status::BadRow, line,
                            std::string(what) + " " + GeneralText(v) + " is not above 0");
}

void RefuseThickerThan(float thickness, const char* what, float limit, const char* limitWhat, int line) {
    if (thickness > limit)
        throw TableRowError(
            TableRead::Status::BadRow, line,
            std::string(what) + " " + GeneralText(thickness) + " exceeds " + limitWhat + " " + GeneralText(limit));
}

TableRows::TableRows(const std::string& bytes, int fields, const char* shape)
    : in_(bytes), fields_(fields), shape_(shape) {}

void TableRows::BeginRow() {
    read_ = 0;
    rowLine_ = in_.NextFieldLine();
}

void TableRows::FileEnds() const {
    throw TableRowError(TableRead::Status::Truncated, rowLine_,
                        "the file ends inside the row, after " + std::to_string(read_) + " of its " +
                            std::to_string(fields_) + " fields (a row is " + shape_ + ")");
}

std::string TableRows::Name() {
    if (in_.AtEnd()) FileEnds();
    std::string name = in_.ReadText();
    ++read_;
    return name;
}

float TableRows::Number(const char* what) {
    if (in_.AtEnd()) FileEnds();
    // The whole field, for a message: a number field ends at a blank or a
    // double quote, so "User defined" would show as "User".
    const std::string text = in_.PeekText();
    double v = 0;
    try {
        v = in_.ReadNumber();
    } catch (const SeqFieldError& e) {
        const std::string field = text.empty() ? std::string("(an empty field)") : QuoteShort(text);
        std::string why = std::string(what) + " " + field +
                          (e.kind() == SeqFieldError::Kind::OutOfRange ? " is too large" : " is not a number");
        if (in_.FieldLine() != rowLine_) why += " (the row begins on line " + std::to_string(rowLine_) + ")";
        throw TableRowError(TableRead::Status::NotANumber, in_.FieldLine(), why);
    }
    ++read_;
    // A number beyond the single range is refused as well, so that no
    // infinity gets into a table.
    const std::optional<float> single = SingleOf(v);
    if (!single)
        throw TableRowError(TableRead::Status::NotANumber, in_.FieldLine(),
                            std::string(what) + " " + GeneralText(v) + " is too large");
    return *single;
}

float TableRows::Positive(const char* what) {
    const float v = Number(what);
    RefuseUnlessAboveZero(v, what, in_.FieldLine());
    return v;
}

void TableRows::EndRow() {
    const int last = in_.FieldLine();
    if (in_.NextFieldLine() != last) return;
    // Another field on the line of the row's last one: the row, or the one
    // before it, is cut short or has a field too many.
    const std::string next = in_.PeekText();
    const std::string row =
        rowLine_ == last ? std::string("the row") : "the row that begins on line " + std::to_string(rowLine_);
    throw TableRowError(TableRead::Status::BadRow, last,
                        row + " ends inside this line, before " + QuoteShort(next) + " (a row is " + shape_ +
                            " and ends at a line end)");
}

}  // namespace common

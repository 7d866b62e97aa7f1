#include "common/core/TableRead.h"

#include "common/core/NumberFormat.h"

namespace common {

std::string TableRead::PathAndReason() const {
    const std::string where = line > 0 ? file + ", line " + std::to_string(line) : file;
    return detail.empty() ? where : where + ": " + detail;
}

std::string DatabaseFileMessage(const TableRead& read) { return "Error in databasefile: " + read.PathAndReason(); }

std::string DatabaseFileMessage(const TablesRead& reads) {
    std::string text;
    for (const TableRead& read : reads.refused) text += (text.empty() ? "" : "\n") + DatabaseFileMessage(read);
    return text;
}

void RefuseUnlessAboveZero(float v, const char* what, int line) {
    if (!(v > 0.0f))
        throw TableRowError(TableRead::Status::BadRow, line,
                            std::string(what) + " " + GeneralText(v) + " is not above 0");
}

void RefuseExceeding(float v, const char* what, float limit, const char* limitWhat, int line) {
    if (v > limit)
        throw TableRowError(
            TableRead::Status::BadRow, line,
            std::string(what) + " " + GeneralText(v) + " exceeds " + limitWhat + " " + GeneralText(limit));
}

void RefuseAbove(float v, const char* what, float limit, const char* beyond, int line) {
    if (v > limit)
        throw TableRowError(
            TableRead::Status::BadRow, line,
            std::string(what) + " " + GeneralText(v) + " is above " + GeneralText(limit) + " " + beyond);
}

void RefuseOutside(float v, const char* what, float low, float high, const char* range, int line) {
    if (!(v >= low && v <= high))
        throw TableRowError(TableRead::Status::BadRow, line,
                            std::string(what) + " " + GeneralText(v) + " is outside " + GeneralText(low) + " to " +
                                GeneralText(high) + " " + range);
}

namespace {

std::string NumbersText(int n) { return std::to_string(n) + (n == 1 ? " number" : " numbers"); }

}  // namespace

TableRows::TableRows(const std::string& bytes, int fields, const char* shape, bool nameFirst)
    // Every row ends at a line end, the last one too: a table cut inside its
    // last number would otherwise give the shorter number (a last row
    // without its line end is refused as the table may have been cut).
    : in_(bytes, FieldEnd::Delimiter), fields_(fields), shape_(shape), nameFirst_(nameFirst) {}

void TableRows::BeginRow() {
    read_ = 0;
    rowLine_ = in_.NextFieldLine();
    RefuseUnlessEndsAtLineEnd();
}

void TableRows::RefuseUnlessEndsAtLineEnd() {
    const SeqReader::Position at = in_.Mark();
    int onFirstLine = 0;  // fields of the row on the line it begins on
    int last = 0;         // the line of the row's last field
    int read = 0;         // fields read
    bool whole = true;
    bool nameOpen = false;  // the name's double quote is not closed on its line
    bool shortBeforeName = false;
    int cutLine = 0;  // the line of a last field without its line end
    try {
        for (int k = 0; k < fields_; ++k) {
            whole = !in_.AtEnd();
            if (!whole) break;
            if (k == 0 && nameFirst_) {
                in_.ReadText();
                nameOpen = in_.LastTextUnclosed();
            } else {
                in_.ReadNumber();
            }
            last = in_.FieldLine();
            if (last == rowLine_) ++onFirstLine;
            ++read;
        }
    } catch (const SeqFieldError& e) {
        if (e.kind() == SeqFieldError::Kind::Cut) cutLine = in_.FieldLine();
        // A row of a named table that ends at a line end too soon runs on into
        // the next row's name, which no number reads: the fault is the short
        // row's, not that name's. Any other field the row's own reading names.
        shortBeforeName = nameFirst_ && read > 0 && in_.FieldLine() > last;
        whole = false;
    }
    const int next = whole ? in_.NextFieldLine() : 0;
    const std::string before = whole && next == last ? in_.PeekText() : std::string();
    in_.Restore(at);
    // A row whose file ends inside one of its fields before the last is
    // named by the fields it holds, as one that ends between two fields.
    if (cutLine > 0 && read + 1 < fields_)
        throw TableRowError(TableRead::Status::Truncated, rowLine_,
                            "the file ends inside the row, after " + std::to_string(read + 1) + " of its " +
                                std::to_string(fields_) + " fields (a row is " + shape_ + ")");
    if (cutLine > 0)
        throw TableRowError(TableRead::Status::Truncated, cutLine,
                            "the row does not end at a line end, so the table may have been cut inside its last "
                            "number");
    if (shortBeforeName) {
        const int numbers = read - 1;
        const std::string held = "a name and " + (numbers == 0 ? std::string("no number") : NumbersText(numbers));
        const std::string where = last == rowLine_
                                      ? std::string("this line holds ")
                                      : "lines " + std::to_string(rowLine_) + " to " + std::to_string(last) + " hold ";
        const std::string why = nameOpen ? "the double quote of the name is not closed on this line, so the row "
                                           "holds " +
                                               held
                                         : "the row is short: " + where + held;
        throw TableRowError(TableRead::Status::BadRow, rowLine_,
                            why + " where a row has " + std::to_string(fields_ - 1) + " (a row is " + shape_ +
                                " and ends at a line end)");
    }
    if (!whole || next != last) return;
    // Another field on the line of the row's last one: a row on one line has a
    // field too many; a row that ran on into the next line was cut short.
    if (last == rowLine_)
        throw TableRowError(TableRead::Status::BadRow, last,
                            "the row ends inside this line, before " + QuoteShort(before) + " (a row is " + shape_ +
                                " and ends at a line end)");
    throw TableRowError(TableRead::Status::BadRow, rowLine_,
                        "the row is short: this line holds " + std::to_string(onFirstLine) + " of its " +
                            std::to_string(fields_) + " fields, and read on, the row would end inside line " +
                            std::to_string(last) + " (a row is " + shape_ + " and ends at a line end)");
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

}  // namespace common

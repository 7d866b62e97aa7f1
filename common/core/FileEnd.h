#pragma once
// What may follow the last field of a case file: blank lines and an
// end-of-file mark, nothing else. The programs write their format version on
// the first line (Kolbar1, Kolbar2 and KolbarS the same 220) and one value to
// a line, so a file of another program reads on as far as its lines go; what
// follows the last field tells it, as it tells a line added or doubled.
#include <string>
#include <string_view>

namespace common {

// "line 18: the file goes on after its last field: a file of another
// program, or a line added or doubled?"
std::string GoesOnAfterLastField(int line);

// The bytes of a file of one value to a line whose lines 1 to `read` held
// its fields: throws LineFieldError (SeqFields.h), its text
// GoesOnAfterLastField, at the first line after them that holds anything but
// blanks (an end-of-file mark counts as one).
void RefuseLinesAfter(std::string_view bytes, int read);

}  // namespace common

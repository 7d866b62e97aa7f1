#pragma once
// The formats a program reads its case from: its own and the two older ones
// it still opens. Every program lists them in this order in its Open dialog,
// so a format's value is the position of its entry in the filter list.

namespace common {

// The file name of a case never read from or saved to a file.
inline constexpr const char* kNewFile = "New File";

enum class FileFormat {
    Current = 1,  // the program's own format, the one it writes
    Old = 2,      // the format before it
    Oldest = 3,   // the first format
};

// The format of the Open dialog's filter entry `entry` (counted from 1); an
// entry beyond the list is the current format.
constexpr FileFormat FormatOfFilterEntry(int entry) {
    switch (entry) {
    case 2: return FileFormat::Old;
    case 3: return FileFormat::Oldest;
    default: return FileFormat::Current;
    }
}

}  // namespace common

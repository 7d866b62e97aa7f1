#pragma once
// One entry per file reader of the girder program: feeds the bytes to the
// reader the way an Open of such a file would. A reader may refuse the bytes
// with its own error; anything else (a crash, a sanitizer report, another
// exception) is a fault. Used by the libFuzzer targets and by the regression
// test that replays every file that once failed.
#include <cstddef>
#include <cstdint>
#include <string>

namespace kolbarg::fuzz {

enum class Reader { Kbrg, Fg, Qng, Fenki };

// Returns true when the reader took the bytes, false when it refused them.
bool FeedReader(Reader reader, const std::uint8_t* data, std::size_t size);

// The reader of a regression folder or target name: "kbrg", "fg", "qng", "fenki".
bool ReaderByName(const std::string& name, Reader& reader);

}  // namespace kolbarg::fuzz

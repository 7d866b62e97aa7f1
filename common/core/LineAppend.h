#pragma once
// A line of a Windows-1252 file appended to bytes being built, without a
// string of its own where the line is plain ASCII (the common case: numbers
// and fixed words), where its bytes are those LineBytes gives.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/core/TextFile.h"

namespace common {

namespace detail {
// True when the text has only ASCII bytes and no line end, eight bytes at a
// time: a byte's top bit, or a zero byte once the text is xor-ed with CR or LF.
inline bool PlainLine(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u, kTops = 0x8080808080808080u;
    auto hasZeroByte = [](std::uint64_t w) { return ((w - kOnes) & ~w & kTops) != 0; };
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        if ((w & kTops) != 0 || hasZeroByte(w ^ (kOnes * '\r')) || hasZeroByte(w ^ (kOnes * '\n'))) return false;
    }
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80 || c == '\r' || c == '\n') return false;
    }
    return true;
}
}  // namespace detail

// Appends LineBytes(line) and a CRLF to `out`.
inline void AppendLine(std::string& out, std::string_view line) {
    if (detail::PlainLine(line)) out.append(line);
    else out += LineBytes(line);
    out += "\r\n";
}

}  // namespace common

#pragma once
// A file's lines appended one by one to the bytes being written, without a
// list of lines or a string per line: the same bytes as JoinLines.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/core/TextFile.h"

namespace common {

// Appends the bytes of one UTF-8 line in `charset` and its CRLF to `out`
// (LineBytes(text, charset) + "\r\n"). A line of plain ASCII without line ends, as
// result lines mostly are, is its own bytes and is copied as it stands.
namespace detail {
// True when the text has no byte of 0x80 or above, no CR and no LF; eight
// bytes at a time.
inline bool PlainLine(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
    // A byte of w equal to b (the exact "has a zero byte" test of w ^ b...b).
    const auto has = [](std::uint64_t w, unsigned char b) {
        const std::uint64_t x = w ^ (kOnes * b);
        return ((x - kOnes) & ~x & kHighs) != 0;
    };
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        if ((w & kHighs) != 0 || has(w, '\r') || has(w, '\n')) return false;
    }
    for (; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x80 || b == '\r' || b == '\n') return false;
    }
    return true;
}
}  // namespace detail

inline void AppendLineBytes(std::string& out, std::string_view text, Charset charset = Charset::Windows1252) {
    if (detail::PlainLine(text)) out.append(text);
    else out.append(LineBytes(text, charset));
    out.append("\r\n");
}

}  // namespace common

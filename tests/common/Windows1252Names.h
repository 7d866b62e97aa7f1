#pragma once
// Names for the property that a file the programs write opens again as it
// was written: texts of Windows-1252 characters, given in UTF-8, many of them
// built so that their Windows-1252 bytes are valid UTF-8 as well ("Ã©" is the
// UTF-8 of "é"), the names the fuzzers found first among them.
#include <random>
#include <string>
#include <vector>

#include "common/core/TextFile.h"

namespace testnames {

// Names whose Windows-1252 bytes a reader once took for UTF-8: "Deck 2×½ 3"
// (U+05FD), "ï»¿" (U+FEFF), "ß”" (U+07D4), "Ï¶" (U+03F6), "Ã©" ("é").
inline const std::vector<std::string>& FoundNames() {
    static const std::vector<std::string> names = {
        common::Cp1252ToUtf8("Deck 2\xD7\xBD 3"), common::Cp1252ToUtf8("\xEF\xBB\xBF"),
        common::Cp1252ToUtf8("\xDF\x94"),         common::Cp1252ToUtf8("\xCF\xB6"),
        common::Cp1252ToUtf8("\xC3\xA9"),         common::Cp1252ToUtf8("Pr\xC3\xB8ve \xC3\xA9 \xE2\x82\xAC"),
    };
    return names;
}

// A random name of up to 16 characters: blanks, ASCII, any character of
// Windows-1252, and pieces whose bytes are the UTF-8 of a character.
inline std::string RandomWindows1252Name(std::mt19937& rng) {
    const auto defined = [](unsigned b) { return b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D; };
    std::string bytes;
    const int length = static_cast<int>(rng() % 17);
    for (int k = 0; k < length; ++k) {
        switch (rng() % 8) {
        case 0:
        case 1:
        case 2: bytes += static_cast<char>(0x20 + rng() % 0x5F); break;  // printable ASCII
        case 3: {
            unsigned b;
            do b = 0x80 + rng() % 0x80;
            while (!defined(b));
            bytes += static_cast<char>(b);
            break;
        }
        default: {
            // The UTF-8 of a code point from U+0080 to U+FFFF (no surrogate),
            // where every byte is a Windows-1252 character.
            std::string piece;
            do {
                char32_t cp;
                do cp = 0x80 + rng() % (rng() % 2 ? 0x780 : 0xFF80);
                while (cp >= 0xD800 && cp <= 0xDFFF);
                piece.clear();
                if (cp < 0x800) {
                    piece += static_cast<char>(0xC0 | (cp >> 6));
                } else {
                    piece += static_cast<char>(0xE0 | (cp >> 12));
                    piece += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                }
                piece += static_cast<char>(0x80 | (cp & 0x3F));
            } while (!defined(static_cast<unsigned char>(piece[1])) ||
                     !defined(static_cast<unsigned char>(piece.back())));
            bytes += piece;
        }
        }
    }
    return common::Cp1252ToUtf8(bytes);
}

}  // namespace testnames

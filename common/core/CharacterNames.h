#pragma once
// Names of the characters a message may have to name: those a text file in
// Windows-1252 cannot hold and that do not show well, or at all, on their
// own (the combining marks, the spaces and the invisible characters), and
// the common letters and signs of that kind (Latin Extended-A, Greek,
// mathematical signs).
#include <string>
#include <string_view>

namespace common {

// The Unicode name of the character, or empty where this table has none.
std::string_view CharacterName(char32_t cp);

// "U+0301 COMBINING ACUTE ACCENT": the code point (four hex digits at least)
// and, where known, the name.
std::string CodePointText(char32_t cp);

// True for a character that shows nothing of its own where it stands alone
// in a message: a combining mark, a space, a control or a format character.
bool ShowsNothingAlone(char32_t cp);

}  // namespace common

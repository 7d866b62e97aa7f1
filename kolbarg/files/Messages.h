#pragma once
// The girder program's own texts for files it cannot read or write. A path
// follows the first, second and fourth directly, without a blank between.
namespace kolbarg {

inline constexpr const char* kCantFindFile = "can't find file - ";
inline constexpr const char* kErrorInInputFile = "Error in input file";
inline constexpr const char* kCantSaveFile = "can't save file - ";
inline constexpr const char* kErrorInDatabaseFile = "Error in Database File";

}  // namespace kolbarg

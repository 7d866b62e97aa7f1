/*
 * Works out the names that case and results files are written under, and tells a file's format
 * from its name. Every function looks only at the file name after the last '/' through NameStart
 * and EndsInExtension, so dots in folder names never count as extensions, and extensions match in
 * any letters.
 */
#include "common/core/FileNames.h"

#include "common/core/PlainText.h"

#include <string_view>

namespace common {

namespace {
// Where the file name of `path` begins.
std::size_t NameStart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

bool EndsInExtension(const std::string& path, const std::string& extension) {
    const std::string_view name = std::string_view(path).substr(NameStart(path));
    if (name.size() <= extension.size() + 1) return false;  // ".kbrg" alone is a hidden name, not an extension
    // Takes the dot plus as many letters as the extension: "deck.KBRG" with "kbrg" gives ".KBRG",
    // which matches.
    const std::string_view end = name.substr(name.size() - extension.size() - 1);
    return end.front() == '.' && EqualsIgnoringCase(end.substr(1), extension);
}
}  // namespace

std::string ExtensionReplacedOrAdded(const std::string& path, const std::string& extension,
                                     const std::vector<std::string>& replaced) {
    for (const std::string& old : replaced) {
        // Only the old letters are cut and the dot stays: "x.tolmi" becomes "x." + "tolmo".
        if (EndsInExtension(path, old)) return path.substr(0, path.size() - old.size()) + extension;
    }
    std::string base = path;
    while (base.size() > NameStart(base) && base.back() == '.') base.pop_back();
    return base + "." + extension;
}

std::string CaseFileName(const std::string& path, const std::string& extension, const std::vector<std::string>& older) {
    // A name that already ends in the extension is kept as written, letter case included.
    return EndsInExtension(path, extension) ? path : ExtensionReplacedOrAdded(path, extension, older);
}

std::string BatchResultName(const std::string& batchPath, const std::string& batchExtension,
                            const std::string& resultExtension) {
    return ExtensionReplacedOrAdded(batchPath, resultExtension, {batchExtension});
}

std::string ResultFileIsBatchFile(const std::filesystem::path& batch, const std::filesystem::path& result) {
    std::error_code ec;
    // Both files must exist, and the check must report no error, for them to count as one file.
    // Any failed filesystem call leaves them treated as different files.
    const bool same = batch == result || (std::filesystem::exists(result, ec) && std::filesystem::exists(batch, ec) &&
                                          std::filesystem::equivalent(batch, result, ec) && !ec);
    return same ? "it is the batch file itself: writing the results would replace it" : "";
}

std::string CurrentFormatName(const std::string& path, const std::string& extension) {
    const std::size_t start = NameStart(path);
    const std::size_t dot = path.find_last_of('.');
    // A leading dot starts a hidden name, not an extension.
    if (dot != std::string::npos && dot > start) return path.substr(0, dot + 1) + extension;
    return path + "." + extension;
}

FormatToRead FormatOfFile(const std::string& path, const std::vector<std::string>& extensions, FileFormat chosen) {
    for (std::size_t i = 0; i < extensions.size(); ++i) {
        // The first extension that matches wins. Its position i + 1 is the filter entry, so index
        // 1 reads as FileFormat::Old.
        if (EndsInExtension(path, extensions[i])) return {FormatOfFilterEntry(static_cast<int>(i) + 1), true};
    }
    return {chosen, false};
}

}  // namespace common

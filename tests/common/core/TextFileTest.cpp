#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/core/Notifier.h"
#include "common/core/PlainText.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"
#include "tests/common/SlowFolder.h"
#include "tests/common/Windows1252Names.h"

namespace fs = std::filesystem;
using common::ReadFileBytes;
using common::SaveFileAtomic;

namespace {
// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("mervane-textfile-" + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
        return names;
    }

private:
    fs::path path_;
};
}  // namespace

// A Windows-1252 file with CRLF, LF and CR line ends and no end after the
// last line: read as UTF-8 lines, written back as the same bytes with CRLF.
TEST(TextFile, Windows1252LinesRoundTrip) {
    const auto bytes = ReadFileBytes(fs::path(MERVANE_TEST_DIR) / "fixtures/text/cp1252_lines.txt");
    ASSERT_TRUE(bytes.has_value());
    const std::vector<std::string> lines = common::SplitLines(*bytes);
    const std::vector<std::string> expected = {
        "Temperature 20 \xC2\xB0"
        "C",
        "Price 5 \xE2\x82\xAC", "Caf\xC3\xA9", "last line without end"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(common::JoinLines(lines),
              "Temperature 20 \xB0"
              "C\r\nPrice 5 \x80\r\nCaf\xE9\r\nlast line without end\r\n");

    EXPECT_TRUE(common::SplitLines("").empty());
    EXPECT_EQ(common::SplitLines("a\r\n"), std::vector<std::string>{"a"});
    EXPECT_EQ(common::SplitLines("\r\n\r\n"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(common::SplitLines("a\rb\nc\r\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(common::SplitLines("a\n\rb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(common::JoinLines({"one\r\ntwo", ""}), "one  two\r\n\r\n");
}

// Every Windows-1252 character survives Windows-1252 -> UTF-8 ->
// Windows-1252. The five bytes that code page leaves undefined come back as
// "?": a file written holds none of them, as a file holding one is refused.
TEST(TextFile, EveryCharacterRoundTripsThroughUtf8) {
    std::string all, back;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
        const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        back += undefined ? '?' : static_cast<char>(b);
    }
    EXPECT_EQ(common::Utf8ToCp1252(common::Cp1252ToUtf8(all)), back);
    EXPECT_EQ(common::CharactersWithoutWindows1252("a\xC2\x81\xC2\x9D\xC2\x80"),
              (std::vector<std::string>{"\xC2\x81", "\xC2\x9D", "\xC2\x80"}));
    EXPECT_EQ(common::Cp1252ToUtf8("\x80\x9F\xB0\xFF"), "\xE2\x82\xAC\xC5\xB8\xC2\xB0\xC3\xBF");
}

TEST(TextFile, CharactersWithoutAWindows1252FormBecomeQuestionMarks) {
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {"\xCF\x83 = 5", "? = 5"},      // Greek sigma
        {"a\xF0\x9F\x98\x80z", "a?z"},  // a four-byte character
        {"\xC0\xAF", "?"},              // overlong "/" (no hidden slash)
        {"\xE2\x82", "?"},              // cut short
        {"\x80x", "?x"},                // stray continuation byte
        {"\xED\xA0\x80", "?"},          // a surrogate
        {"\xE2\x80\x93", "\x96"},       // en dash is 0x96
    };
    for (const auto& c : cases) EXPECT_EQ(common::Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
}

TEST(TextFile, ReadFileBytes) {
    TempFolder dir;
    const std::string binary("a\0b\r\n\x1a", 6);
    ASSERT_TRUE(SaveFileAtomic(dir.path() / "b.dat", binary));
    EXPECT_EQ(ReadFileBytes(dir.path() / "b.dat"), binary);
    EXPECT_FALSE(ReadFileBytes(dir.path() / "missing.dat").has_value());
    EXPECT_FALSE(ReadFileBytes(dir.path()).has_value());  // a folder
    ASSERT_TRUE(SaveFileAtomic(dir.path() / "empty.dat", ""));
    EXPECT_EQ(ReadFileBytes(dir.path() / "empty.dat"), std::string());
}

// A file for a reader: its bytes without a leading byte-order mark, or why
// not; a file above the limit is refused from its size.
TEST(TextFile, ReadInputFile) {
    using Status = common::InputFileRead::Status;
    TempFolder dir;
    ASSERT_TRUE(SaveFileAtomic(dir.path() / "bom.dat",
                               "\xEF\xBB\xBF"
                               "220\r\n\xEF\xBB\xBF"));
    auto r = common::ReadInputFile(dir.path() / "bom.dat", 100, common::Writers::People, /*keepUtf8*/ true);
    EXPECT_EQ(r.status, Status::Ok);
    EXPECT_EQ(r.bytes, "220\r\n\xEF\xBB\xBF");  // only a mark at the start is no part of the file
    EXPECT_EQ(r.charset, common::Charset::Utf8);
    ASSERT_TRUE(SaveFileAtomic(dir.path() / "ten.dat", "0123456789"));
    EXPECT_EQ(common::ReadInputFile(dir.path() / "ten.dat", 10).bytes, "0123456789");
    r = common::ReadInputFile(dir.path() / "ten.dat", 9);
    EXPECT_EQ(r.status, Status::TooLarge);
    EXPECT_EQ(r.reason, "the file holds 10 bytes, more than such a file can (9)");
    r = common::ReadInputFile(dir.path() / "missing.dat", 100);
    EXPECT_EQ(r.status, Status::Missing);
    EXPECT_EQ(r.reason, "no such file");
    r = common::ReadInputFile(dir.path(), 100);
    EXPECT_EQ(r.status, Status::Unreadable);
    EXPECT_EQ(r.reason, "it is a folder, not a file");
    if (::geteuid() != 0) {  // root reads any file
        fs::permissions(dir.path() / "ten.dat", fs::perms::none);
        r = common::ReadInputFile(dir.path() / "ten.dat", 100);
        EXPECT_EQ(r.status, Status::Unreadable);
        EXPECT_EQ(r.reason, "Permission denied");
    }
}

// A file that begins with the UTF-8 mark is read as UTF-8, and so is a file
// people write without it that is valid UTF-8 with bytes above 127; any
// other as Windows-1252. Bytes not valid in that character
// set refuse the file at their line, and a reader of Windows-1252 is given
// the UTF-8 text in its bytes or a refusal naming the character it could not
// keep. A UTF-16 file, with its mark or without, is refused as such.
TEST(TextFile, ReadInputFileInItsCharacterSet) {
    using Status = common::InputFileRead::Status;
    using common::Charset;
    TempFolder dir;
    struct Case {
        const char* bytes;
        bool keepUtf8;
        Status status;
        const char* read;  // the bytes given, or the reason of the refusal
        Charset charset;
        bool mark = false;  // read with the UTF-8 byte-order mark
    };
    // Files people write (batch files, tables): valid UTF-8 is UTF-8.
    const std::string utf16[] = {std::string("\xFF\xFE"
                                             "1\0"
                                             "2\0",
                                             6),
                                 std::string("\xFE\xFF\0"
                                             "1\0"
                                             "2",
                                             6),
                                 std::string("1\0\t\0"
                                             "2\0\r\0\n\0",
                                             10),
                                 std::string("\0"
                                             "1\0\t\0"
                                             "2",
                                             6),
                                 // "Ā 1" in UTF-16LE: a character above U+00FF puts a zero on the other side
                                 std::string("\0\x01 \0"
                                             "1\0\r\0\n\0",
                                             10)};
    // clang-format off
    const Case cases[] = {
        {"\xEF\xBB\xBFPr\xC3\xB8ve \xC3\xA9 \xC2\xB5 \xE2\x82\xAC \xC2\xB0\r\n", true, Status::Ok,
         "Pr\xC3\xB8ve \xC3\xA9 \xC2\xB5 \xE2\x82\xAC \xC2\xB0\r\n", Charset::Utf8, true},
        {"\xEF\xBB\xBFPr\xC3\xB8ve \xC3\xA9 \xC2\xB5 \xE2\x82\xAC \xC2\xB0\r\n", false, Status::Ok,
         "Pr\xF8ve \xE9 \xB5 \x80 \xB0\r\n", Charset::Windows1252, true},
        {"\xEF\xBB\xBF" "a\r\n\xE6\xBC\xA2\r\n", true, Status::Ok, "a\r\n\xE6\xBC\xA2\r\n", Charset::Utf8, true},
        {"\xEF\xBB\xBF" "a\r\nb\n\xE6\xBC\xA2\r\n", false, Status::Unreadable,
         "line 3: the character \"\xE6\xBC\xA2\" (U+6F22) has no Windows-1252 form, the only characters this file can hold",
         Charset::Utf8, true},
        {"\xEF\xBB\xBF" "a\rPr\xF8ve\r\n", true, Status::Unreadable,
         "line 2: the byte 0xF8 is no part of a UTF-8 character (the file begins with the UTF-8 byte-order mark)",
         Charset::Utf8, true},
        // UTF-8 without the mark: "Prøve Á Ω ✓ 漢" kept, or in Windows-1252
        // bytes where it has them ("Á" is C3 81: its 0x81 is no
        // Windows-1252 character, but no Windows-1252 byte either here).
        {"Pr\xC3\xB8ve \xC3\x81 \xCE\xA9 \xE2\x9C\x93 \xE6\xBC\xA2\r\n", true, Status::Ok,
         "Pr\xC3\xB8ve \xC3\x81 \xCE\xA9 \xE2\x9C\x93 \xE6\xBC\xA2\r\n", Charset::Utf8},
        {"Pr\xC3\xB8ve \xC3\x81 \xE2\x82\xAC\r\n", false, Status::Ok, "Pr\xF8ve \xC1 \x80\r\n", Charset::Windows1252},
        {"a\r\n\xCE\xA9\r\n", false, Status::Unreadable,
         "line 2: the character \"\xCE\xA9\" (U+03A9 GREEK CAPITAL LETTER OMEGA) has no Windows-1252 form, the only characters this file can hold",
         Charset::Utf8},
        // Not valid UTF-8: Windows-1252 ("Prøve €", "Ã©" as the bytes C3 A9 read is UTF-8 "é").
        {"Pr\xF8ve \x80\r\n", false, Status::Ok, "Pr\xF8ve \x80\r\n", Charset::Windows1252},
        {"Pr\xF8ve \xC3\xA9\r\n", true, Status::Ok, "Pr\xF8ve \xC3\xA9\r\n", Charset::Windows1252},
        {"a\r\nb\x9D\r\n", true, Status::Unreadable,
         "line 2: the byte 0x9D is no Windows-1252 character (a file that is not UTF-8 is read as Windows-1252)",
         Charset::Windows1252},
    };
    // clang-format on
    for (const Case& c : cases) {
        ASSERT_TRUE(SaveFileAtomic(dir.path() / "f.dat", c.bytes));
        const auto r = common::ReadInputFile(dir.path() / "f.dat", 100, common::Writers::People, c.keepUtf8);
        EXPECT_EQ(r.status, c.status) << c.bytes;
        EXPECT_EQ(r.ok() ? r.bytes : r.reason, c.read) << c.bytes;
        EXPECT_EQ(r.charset, c.charset) << c.bytes;
        if (r.ok()) {
            EXPECT_EQ(r.encoding.byteOrderMark, c.mark) << c.bytes;
            EXPECT_EQ(common::FileStart(r.encoding), c.mark ? "\xEF\xBB\xBF" : "") << c.bytes;
            // The bytes on the disk, whatever the reader is given.
            EXPECT_EQ(r.Stored(), c.bytes) << c.bytes;
        }
    }
    for (const std::string& bytes : utf16) {
        for (const bool keep : {false, true}) {
            ASSERT_TRUE(SaveFileAtomic(dir.path() / "f.dat", bytes));
            const auto r = common::ReadInputFile(dir.path() / "f.dat", 100, common::Writers::People, keep);
            EXPECT_EQ(r.status, Status::Unreadable);
            EXPECT_EQ(r.reason, "the file is UTF-16; save it as UTF-8 or Windows-1252");
        }
    }
    // A Windows-1252 file with a stray zero byte is no UTF-16 file.
    ASSERT_TRUE(SaveFileAtomic(dir.path() / "f.dat", std::string("220\r\n\0"
                                                                 "235\r\n",
                                                                 11)));
    EXPECT_TRUE(common::ReadInputFile(dir.path() / "f.dat", 100).ok());
    for (const unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        ASSERT_TRUE(SaveFileAtomic(dir.path() / "f.dat", std::string(1, static_cast<char>(b))));
        EXPECT_FALSE(common::ReadInputFile(dir.path() / "f.dat", 100).ok()) << int{b};
    }
    EXPECT_EQ(common::TextOf("\xF8", Charset::Windows1252), "\xC3\xB8");
    EXPECT_EQ(common::TextOf("\xC3\xB8", Charset::Utf8), "\xC3\xB8");
}

// A case file the programs write (Windows-1252, CR LF) opens again as
// written, also where its bytes are valid UTF-8 as well; one an editor
// writes in UTF-8 without the mark is read as UTF-8 where the programs
// cannot have written it: it holds a byte Windows-1252 leaves undefined (the
// second byte of "Á", the last of "”") or ends its lines with LF alone. The
// same UTF-8 with CR LF and no such byte ("Prøve") can be the programs'
// "PrÃ¸ve", and is read as that.
TEST(TextFile, CaseFilesOpenAsTheProgramsWroteThem) {
    TempFolder dir;
    const fs::path file = dir.path() / "case.kbr1";
    std::mt19937 rng(20261214);
    std::vector<std::string> names = testnames::FoundNames();
    for (int k = 0; k < 1000; ++k) names.push_back(testnames::RandomWindows1252Name(rng));
    int validUtf8 = 0;
    for (const std::string& name : names) {
        common::SeqWriter w;
        w.Integer(220).EndLine().PlainLine(name).PlainLine("Id " + name).Number(0.25f).EndLine();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << w.Bytes();
        validUtf8 += common::IsUtf8Text(w.Bytes());
        const auto r = common::ReadInputFile(file, 1000);
        ASSERT_TRUE(r.ok()) << name << ": " << r.reason;
        EXPECT_EQ(r.charset, common::Charset::Windows1252) << name;
        EXPECT_EQ(r.bytes, w.Bytes()) << name;
        EXPECT_EQ(common::SplitLines(r.bytes).at(1), name);
    }
    EXPECT_GT(validUtf8, 200);  // the property meets many names that could pass for UTF-8

    struct Case {
        const char* bytes;
        const char* read;  // the Windows-1252 bytes given, or the reason of the refusal
        common::Charset charset;
    };
    const Case editor[] = {
        {"220\r\nPr\xC3\xB8ve \xC3\x81\r\n", "220\r\nPr\xF8ve \xC1\r\n", common::Charset::Utf8},
        {"220\nPr\xC3\xB8ve\n", "220\nPr\xF8ve\n", common::Charset::Utf8},
        {"220\r\n\xE2\x80\x9C"
         "Deck\xE2\x80\x9D\r\n",
         "220\r\n\x93"
         "Deck\x94\r\n",
         common::Charset::Utf8},
        {"220\r\nPr\xC3\xB8ve\r\n", "220\r\nPr\xC3\xB8ve\r\n", common::Charset::Windows1252},
        {"220\nx\n\xCE\xA9\n",
         "line 3: the character \"\xCE\xA9\" (U+03A9 GREEK CAPITAL LETTER OMEGA) has no Windows-1252 form, the only characters this file can hold",
         common::Charset::Utf8},
    };
    for (const Case& c : editor) {
        ASSERT_TRUE(SaveFileAtomic(file, c.bytes));
        const auto r = common::ReadInputFile(file, 1000);
        EXPECT_EQ(r.ok() ? r.bytes : r.reason, c.read) << c.bytes;
        EXPECT_EQ(r.encoding.charset, c.charset) << c.bytes;
    }
}

// The characters a Windows-1252 file cannot keep, named text by text, each
// once; a long list is cut with how many texts are left.
// UTF-8 told from other bytes wherever in a line of plain text its first
// character above ASCII stands (the text is tested eight bytes at a time).
TEST(TextFile, Utf8ToldAtEveryPlaceInALine) {
    EXPECT_FALSE(common::IsUtf8Text(""));
    EXPECT_FALSE(common::IsUtf8Text(std::string(40, 'a')));  // plain ASCII says nothing
    for (std::size_t at = 0; at <= 24; ++at) {
        const std::string before(at, 'x'), after(at % 11, 'y');
        EXPECT_TRUE(common::IsUtf8Text(before + "\xC3\xB8" + after)) << at;  // o-slash in UTF-8
        EXPECT_FALSE(common::IsUtf8Text(before + "\xF8" + after)) << at;     // the same in Windows-1252
        EXPECT_FALSE(common::IsUtf8Text(before + "\xC3" + after)) << at;     // a sequence cut short
        // a stray byte after a character, with plain text on either side
        EXPECT_FALSE(common::IsUtf8Text("\xE2\x82\xAC" + before + "\x80" + std::string(8, 'y'))) << at;
    }
}

TEST(TextFile, LostCharactersQuestion) {
    const std::string word = "P \xC3\xA9 \xE2\x82\xAC \xCE\xA9 \xE2\x9C\x93 \xCE\xA9 \xF0\x9F\x98\x80 end";
    EXPECT_EQ(common::CharactersWithoutWindows1252(word),
              (std::vector<std::string>{"\xCE\xA9", "\xE2\x9C\x93", "\xF0\x9F\x98\x80"}));
    EXPECT_TRUE(common::CharactersWithoutWindows1252("\xC3\xA9\xE2\x80\x93\xC5\xB8").empty());
    EXPECT_EQ(
        common::LostCharactersQuestion("The case file", {{"Project name", "plain"}, {"Identification", "Caf\xC3\xA9"}}),
        "");
    EXPECT_EQ(common::LostCharactersQuestion("The case file", {{"Project name", word}, {"Identification", "x"}}),
              "The case file holds Windows-1252 characters only. It cannot keep these, which it would hold as \"?\":\n"
              "Project name: \"\xCE\xA9\" (U+03A9 GREEK CAPITAL LETTER OMEGA), \"\xE2\x9C\x93\" (U+2713 CHECK MARK), "
              "\"\xF0\x9F\x98\x80\" (U+1F600)");
    const std::vector<common::NamedText> rows = {{"line 1, comment", "\xCE\xA9"},
                                                 {"line 2, Project name", "ok"},
                                                 {"line 2, Identification", "\xCE\xA9"},
                                                 {"line 3, Project name", "\xE2\x9C\x93"}};
    EXPECT_EQ(
        common::LostCharactersQuestion("The result file", rows, 2),
        "The result file holds Windows-1252 characters only. It cannot keep these, which it would hold as \"?\":\n"
        "line 1, comment: \"\xCE\xA9\" (U+03A9 GREEK CAPITAL LETTER OMEGA)\nline 2, Identification: \"\xCE\xA9\" "
        "(U+03A9 GREEK CAPITAL LETTER OMEGA)\n... and 1 more");
    common::RecordingNotifier notes;
    notes.answers = {common::SaveAnswer::Cancel};
    EXPECT_TRUE(common::WriteAnyway(notes, "The result file", {{"a", "plain"}}, "Save?"));
    EXPECT_TRUE(notes.questions.empty());
    EXPECT_FALSE(common::WriteAnyway(notes, "The result file", rows, "Save?"));
    ASSERT_EQ(notes.questions.size(), 1u);
    EXPECT_TRUE(notes.questions[0].ends_with("\nSave?"));
}

// A piece of a file's text in a message: at most so many characters, a cut
// marked and never inside a character, no control character.
TEST(TextFile, QuoteShort) {
    EXPECT_EQ(common::QuoteShort("1,5"), "\"1,5\"");
    EXPECT_EQ(common::QuoteShort(std::string(10u << 20, 'x')), "\"" + std::string(40, 'x') + "...\"");
    EXPECT_EQ(common::QuoteShort("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\"\xC3\xA9\xC3\xA9...\"");
    EXPECT_EQ(common::QuoteShort(std::string("1\0\n2", 4)), "\"1??2\"");
    EXPECT_EQ(common::FileMessage("can't save file - ", "/a/b", "why"), "can't save file - /a/b\nwhy");
    EXPECT_EQ(common::FileMessage("Error in input file", "/a/b", ""), "Error in input file - /a/b");
    EXPECT_EQ(common::FileMessage("Input file not compatible with this version ", "/a/b", "line 2: x"),
              "Input file not compatible with this version - /a/b\nline 2: x");
}

TEST(SaveFileAtomic, WritesReplacesKeepsPermissionsAndLeavesNoTemporaryFile) {
    TempFolder dir;
    const fs::path file = dir.path() / "case.kbrg";
    std::string error;
    ASSERT_TRUE(SaveFileAtomic(file, "first\r\n", &error)) << error;
    EXPECT_EQ(ReadFileBytes(file), "first\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(SaveFileAtomic(file, "second\r\n", &error)) << error;
    EXPECT_EQ(ReadFileBytes(file), "second\r\n");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"case.kbrg"});

    // Saving through a link replaces the file it points to and keeps the link.
    const fs::path link = dir.path() / "link.kbrg";
    fs::create_symlink(file, link);
    ASSERT_TRUE(SaveFileAtomic(link, "third\r\n", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(file), "third\r\n");
}

TEST(SaveFileAtomic, FailureLeavesTheOldFileWhole) {
    TempFolder dir;
    std::string error;
    // A folder that does not exist: nothing is created, the reason is given.
    EXPECT_FALSE(SaveFileAtomic(dir.path() / "no such folder" / "case.kbrg", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(dir.path() / "no such folder"));

    // A folder in the target's place stays as it was.
    fs::create_directory(dir.path() / "case.kbrg");
    error.clear();
    EXPECT_FALSE(SaveFileAtomic(dir.path() / "case.kbrg", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(dir.path() / "case.kbrg"));
}

// A save the user stopped leaves the file, or its absence, as it was and no
// temporary file; one not stopped writes as SaveFileAtomic does.
TEST(SaveFileAtomic, AStoppedSaveLeavesTheFolderAsItWas) {
    TempFolder dir;
    const fs::path file = dir.path() / "rows.fenko";
    std::atomic<bool> stop{true};
    std::string error;
    EXPECT_EQ(common::SaveFileStoppable(file, "new results\r\n", stop, &error), common::SaveEnd::Stopped);
    EXPECT_TRUE(dir.Names().empty());
    ASSERT_TRUE(SaveFileAtomic(file, "old results\r\n"));
    EXPECT_EQ(common::SaveFileStoppable(file, "new results\r\n", stop, &error), common::SaveEnd::Stopped);
    EXPECT_EQ(common::ReadFileBytes(file), "old results\r\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"rows.fenko"});
    stop = false;
    EXPECT_EQ(common::SaveFileStoppable(file, "new results\r\n", stop, &error), common::SaveEnd::Saved);
    EXPECT_EQ(common::ReadFileBytes(file), "new results\r\n");
    EXPECT_EQ(common::SaveFileStoppable(dir.path(), "x", stop, &error), common::SaveEnd::Failed);
    EXPECT_FALSE(error.empty());
}

// A folder that cannot be written, or a read-only file: the old file keeps
// every byte. The superuser writes anywhere, so this runs only for other users.
TEST(SaveFileAtomic, UnwritableFolderOrFileLeavesTheOldFileWhole) {
    if (::geteuid() == 0) GTEST_SKIP() << "running as root: permissions do not bind";
    TempFolder dir;
    std::string error;
    fs::create_directory(dir.path() / "case.kbrg");
    const fs::path file = dir.path() / "old.kbrg";
    ASSERT_TRUE(SaveFileAtomic(file, "old contents\r\n"));
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    error.clear();
    EXPECT_FALSE(SaveFileAtomic(file, "new contents that must not land\r\n", &error));
    EXPECT_FALSE(error.empty());
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(ReadFileBytes(file), "old contents\r\n");
    EXPECT_EQ(dir.Names().size(), 2u);  // old.kbrg and the case.kbrg folder, no temporary file

    // A read-only file in a writable folder is not replaced either.
    fs::permissions(file, fs::perms::owner_read);
    error.clear();
    EXPECT_FALSE(SaveFileAtomic(file, "new contents\r\n", &error));
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(file), "old contents\r\n");
}

TEST(SaveFileAtomic, LongFileName) {
    TempFolder dir;
    const fs::path file = dir.path() / (std::string(250, 'a') + ".kbrg");  // 255 characters
    std::string error;
    ASSERT_TRUE(SaveFileAtomic(file, "x\r\n", &error)) << error;
    EXPECT_EQ(ReadFileBytes(file), "x\r\n");
}

// The line that closes every batch file: "End" in any case of its ASCII
// letters, nothing more and nothing less, whatever the locale.
TEST(PlainText, EndLineInAnyCase) {
    for (const char* end : {"End", "END", "end", "eNd"}) EXPECT_TRUE(common::IsEndLine(end)) << end;
    for (const char* other : {"", "En", "Ende", "E nd", " End", "\xC9nd", "Fnd"})
        EXPECT_FALSE(common::IsEndLine(other)) << other;
    EXPECT_TRUE(common::EqualsIgnoringCase(".FENKI", ".fenki"));
    EXPECT_FALSE(common::EqualsIgnoringCase(".fenk", ".fenki"));
}

// A letter followed by a combining mark (as some keyboards and pastes give
// an accented letter) is the composed letter where Windows-1252 has it, in
// the check and in the bytes written; a mark that composes with nothing is
// named by its code point and name, never shown alone on a quote mark.
TEST(TextFile, ALetterAndItsCombiningMarkAreOneCharacter) {
    struct Case {
        const char* utf8;
        const char* bytes;              // as written in Windows-1252
        std::vector<std::string> lost;  // the characters named
    };
    const Case cases[] = {
        {"Rene\xCC\x81", "Ren\xE9", {}},  // e U+0301
        {"A\xCC\x8A c\xCC\xA7 n\xCC\x83 y\xCC\x88 Z\xCC\x8C",
         "\xC5 \xE7 \xF1 \xFF \x8E",
         {}},                               // ring, cedilla, tilde, diaeresis, caron
        {"x\xCC\x81", "x?", {"\xCC\x81"}},  // no x with acute in Windows-1252
        {"\xCC\x81"
         "e",
         "?e",
         {"\xCC\x81"}},                                // a mark before its letter
        {"e\xCC\x81\xCC\x81", "\xE9?", {"\xCC\x81"}},  // the second mark has no letter left
        {"\xC3\xA9\xCC\x81", "\xE9?", {"\xCC\x81"}},   // an accented letter takes no more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(common::Utf8ToCp1252(c.utf8), c.bytes);
        EXPECT_EQ(common::CharactersWithoutWindows1252(c.utf8), c.lost);
    }
    EXPECT_EQ(common::LostCharactersQuestion("The case file", {{"Identification", "Rene\xCC\x81"}}), "");
    EXPECT_EQ(common::LostCharactersQuestion("The case file", {{"Identification", "Ren\xCC\x81\xE2\x80\x8B"}}),
              "The case file holds Windows-1252 characters only. It cannot keep these, which it would hold as \"?\":\n"
              "Identification: U+0301 COMBINING ACUTE ACCENT, U+200B ZERO WIDTH SPACE");
    // A case file in UTF-8 holding such a letter opens with it; one holding
    // a lone mark is refused at its line, the mark named.
    TempFolder dir;
    ASSERT_TRUE(SaveFileAtomic(dir.path() / "a.kbr1",
                               "\xEF\xBB\xBF"
                               "220\r\nRene\xCC\x81\r\n"));
    EXPECT_EQ(common::ReadInputFile(dir.path() / "a.kbr1", common::kMaxCaseFileBytes).bytes, "220\r\nRen\xE9\r\n");
    ASSERT_TRUE(SaveFileAtomic(dir.path() / "b.kbr1",
                               "\xEF\xBB\xBF"
                               "220\r\nRe\xCC\x81\r\n\xCC\x81\r\n"));
    EXPECT_EQ(common::ReadInputFile(dir.path() / "b.kbr1", common::kMaxCaseFileBytes).reason,
              "line 3: the character U+0301 COMBINING ACUTE ACCENT has no Windows-1252 form, the only characters this "
              "file can hold");
    EXPECT_EQ(common::CharacterText("\xE6\xBC\xA2"), "\"\xE6\xBC\xA2\" (U+6F22)");
    EXPECT_EQ(common::CharacterText("\xC2\x81"), "U+0081");
}

// A case file that is a link whose file is gone (moved or removed by another
// program) is saved through, as a link to a file is: the file is made where
// the link points, directly or through further links, and the link stays.
// Links that lead round in a circle are refused, naming the link.
TEST(SaveFileAtomic, ALinkWhoseFileIsGoneIsSavedThrough) {
    TempFolder dir;
    fs::create_directory(dir.path() / "cases");
    struct Case {
        const char* link;
        std::vector<std::pair<std::string, std::string>> links;  // each link made and where it points
        const char* file;                                        // the file the save makes
    };
    const Case cases[] = {
        {"absolute.kbr2", {{"absolute.kbr2", (dir.path() / "cases" / "a.kbr2").string()}}, "cases/a.kbr2"},
        {"relative.kbr2", {{"relative.kbr2", "cases/r.kbr2"}}, "cases/r.kbr2"},
        {"cases/up.kbr2", {{"cases/up.kbr2", "../u.kbr2"}}, "u.kbr2"},
        {"first.kbr2", {{"first.kbr2", "cases/second.kbr2"}, {"cases/second.kbr2", "c.kbr2"}}, "cases/c.kbr2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        for (const auto& [link, to] : c.links) fs::create_symlink(to, dir.path() / link);
        std::string error;
        ASSERT_TRUE(SaveFileAtomic(dir.path() / c.link, "saved\r\n", &error)) << error;
        EXPECT_EQ(ReadFileBytes(dir.path() / c.file), "saved\r\n");
        for (const auto& [link, to] : c.links) EXPECT_TRUE(fs::is_symlink(dir.path() / link)) << link;
        // Saved again, through the link to the file it now reaches.
        ASSERT_TRUE(SaveFileAtomic(dir.path() / c.link, "again\r\n", &error)) << error;
        EXPECT_EQ(ReadFileBytes(dir.path() / c.file), "again\r\n");
        EXPECT_TRUE(fs::is_symlink(dir.path() / c.link));
    }
    fs::create_symlink("loop-b.kbr2", dir.path() / "loop-a.kbr2");
    fs::create_symlink("loop-a.kbr2", dir.path() / "loop-b.kbr2");
    std::string error;
    EXPECT_FALSE(SaveFileAtomic(dir.path() / "loop-a.kbr2", "x\r\n", &error));
    EXPECT_NE(error.find((dir.path() / "loop-a.kbr2").string()), std::string::npos) << error;
    EXPECT_TRUE(fs::is_symlink(dir.path() / "loop-a.kbr2"));
}

// A file system that takes only UTF-8 names, and one that refuses some
// characters in a name (FAT: ":" and "?"), as a seccomp filter makes a
// folder of this one. The temporary file's name, the file's cut to 200
// bytes, is cut between two characters: a name whose 200th byte lies inside
// "ø" is saved. A name refused for its characters is named as what was
// refused, never "cannot create a file in" the folder.
TEST(SaveFileAtomic, ANameTheFileSystemRefusesIsNamed) {
    slowtest::SlowFolder* refusing = slowtest::SlowFolder::Installed();
    if (!refusing) GTEST_SKIP() << "no seccomp filter can be installed here";
    TempFolder dir;
    refusing->RefuseNames(
        dir.path().string(),
        [](const std::string& name) {
            const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; });
            return (!ascii && !common::IsUtf8Text(name)) || name.find_first_of(":?") != std::string::npos;
        },
        EINVAL);
    std::string error;
    for (const std::string& name : {std::string(199, 'x') + "\xC3\xB8" + std::string(10, 'y') + ".kbr2",
                                    std::string(198, 'x') + "\xE2\x82\xAC" + std::string(10, 'y') + ".kbr2",
                                    std::string(197, 'x') + "\xE2\x82\xAC" + std::string(10, 'y') + ".kbr2"}) {
        ASSERT_TRUE(SaveFileAtomic(dir.path() / name, "x\r\n", &error)) << error;
        EXPECT_EQ(ReadFileBytes(dir.path() / name), "x\r\n");
    }
    for (const char* name : {"deck:2.kbr2", "what?.kbrg"}) {
        error.clear();
        EXPECT_FALSE(SaveFileAtomic(dir.path() / name, "x\r\n", &error));
        EXPECT_EQ(error, "the folder " + dir.path().string() + " takes no file named \"" + name +
                             "\": " + std::strerror(EINVAL));
        EXPECT_FALSE(fs::exists(dir.path() / name));
    }
    refusing->RefuseNames({}, nullptr, 0);
}

// Every help page of every program is sound and says nothing the program
// contradicts: its markup closes, every link leads to a page of the same
// help, every page is in the help project, no link points outside (the
// project has no web address of its own), and none of the statements that
// the programs have outgrown stands in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "tests/common/ManualPages.h"

namespace fs = std::filesystem;

namespace {

const fs::path kHelp = fs::path(MERVANE_DATA_DIR) / "help";

// The files a help project lists.
std::set<std::string> ProjectFiles(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".qhp") continue;
        const std::string project = manualtest::ReadPage(entry.path().string());
        const std::regex file("<file>([^<]+)</file>");
        for (auto it = std::sregex_iterator(project.begin(), project.end(), file); it != std::sregex_iterator(); ++it)
            files.insert((*it)[1]);
    }
    return files;
}

// A page's text with every run of white space as one blank, as it reads.
std::string Flat(const std::string& page) { return std::regex_replace(page, std::regex("\\s+"), " "); }

TEST(HelpPages, EveryLinkLeadsToAPageOfTheSameHelp) {
    int pages = 0;
    for (const auto& program : fs::directory_iterator(kHelp)) {
        const std::set<std::string> listed = ProjectFiles(program.path());
        ASSERT_FALSE(listed.empty()) << program.path();
        for (const auto& entry : fs::directory_iterator(program.path())) {
            if (entry.path().extension() != ".html") continue;
            ++pages;
            const std::string name = entry.path().filename().string();
            SCOPED_TRACE(entry.path().string());
            EXPECT_TRUE(listed.count(name)) << "not in the help project";
            const std::string page = manualtest::ReadPage(entry.path().string());
            EXPECT_EQ(manualtest::MarkupProblem(page), "");
            const std::regex href("href=\"([^\"#]*)(#[^\"]*)?\"");
            for (auto it = std::sregex_iterator(page.begin(), page.end(), href); it != std::sregex_iterator(); ++it) {
                const std::string target = (*it)[1];
                EXPECT_EQ(target.find(':'), std::string::npos) << target << ": a link out of the help";
                EXPECT_TRUE(target.empty() || fs::exists(program.path() / target)) << target;
                EXPECT_TRUE(target.empty() || listed.count(target)) << target << ": not in the help project";
            }
        }
    }
    EXPECT_GE(pages, 20);
}

// Statements the programs no longer bear out, by program ("" for all).
TEST(HelpPages, NoneOfTheOutgrownStatements) {
    const std::pair<const char*, const char*> outgrown[] = {
        {"kolbarg", "not part of this version"},  // the profile dialogs are built
        {"", "and its whole text is selected"},   // not in the project and identification boxes
        {"", "with its whole text selected"},
        {"", "example.org"},                                   // no placeholder addresses
        {"", "Nothing asks whether"},                          // the unsaved-work question is the programs' own
        {"kolbarg", "none when two share the greatest"},       // a tie lists the first of the tied rows
        {"kolbars", "chosen by the file type in the dialog"},  // the extension decides first
        // a case file the program could have written is Windows-1252, valid UTF-8 or not
        {"", "or is valid UTF-8 with characters beyond ASCII (as Linux editors write it), is read as UTF-8"},
    };
    for (const auto& program : fs::directory_iterator(kHelp)) {
        for (const auto& entry : fs::directory_iterator(program.path())) {
            if (entry.path().extension() != ".html") continue;
            const std::string page = Flat(manualtest::ReadPage(entry.path().string()));
            for (auto [who, text] : outgrown) {
                if (*who && program.path().filename() != who) continue;
                EXPECT_EQ(page.find(text), std::string::npos) << entry.path() << ": \"" << text << "\"";
            }
        }
    }
}

// The girder help describes the windows the program has: the profile
// dialogs of every kind of the Profile menu and the bracket guideline.
TEST(HelpPages, GirderHelpDescribesTheProfileDialogsAndTheBracketGuideline) {
    const std::string page = Flat(manualtest::ReadPage((kHelp / "kolbarg" / "profiles.html").string()));
    for (const char* text : {"Girder Profile", "Stiffener profile", "built-up I", "trapezoid", "Web in Section class 4",
                             "Figure to Scale", "Girder Bracket Guideline", "d0", "d1", "d2"}) {
        EXPECT_NE(page.find(text), std::string::npos) << text;
    }
    const std::string index = manualtest::ReadPage((kHelp / "kolbarg" / "index.html").string());
    EXPECT_NE(index.find("href=\"profiles.html\""), std::string::npos);
}

// Every program asks before a changed case is set aside, and writes a
// failing line with ">": each help says so.
TEST(HelpPages, EveryHelpTellsOfTheSaveQuestionAndFailingLines) {
    for (const char* program : {"kolbarg", "kolbars", "kolbar1", "kolbar2"}) {
        SCOPED_TRACE(program);
        const std::string files = Flat(manualtest::ReadPage((kHelp / program / "files.html").string()));
        EXPECT_NE(files.find("Save, Discard or Cancel"), std::string::npos);
        const std::string results = Flat(manualtest::ReadPage((kHelp / program / "results.html").string()));
        EXPECT_NE(results.find("written with \"&gt;\""), std::string::npos);
    }
}

}  // namespace

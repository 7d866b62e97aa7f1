#include "common/core/RecentFiles.h"

#include <gtest/gtest.h>

namespace {

using common::MemorySettingsStore;
using common::RecentFiles;
using List = std::vector<std::string>;

void Fill(MemorySettingsStore& store, const List& paths) {
    for (size_t i = 0; i < paths.size(); ++i) store.Set(common::RecentFileKey(int(i) + 1), paths[i]);
}

// The worked sequence of the recent-file list: each step is applied to the
// list the previous step left, with the menu showing that list.
TEST(RecentFilesTest, FollowsTheWorkedSequence) {
    MemorySettingsStore store;
    Fill(store, {"A", "B", "C", "D"});
    RecentFiles recent(store);

    recent.Opened("E", recent.Entries());
    EXPECT_EQ(recent.Entries(), (List{"E", "A", "B", "C"}));  // D drops off
    recent.Opened("B", recent.Entries());                     // B is entry 3
    EXPECT_EQ(recent.Entries(), (List{"B", "E", "A", "C"}));
    recent.Chosen("C", 4);
    EXPECT_EQ(recent.Entries(), (List{"C", "B", "E", "A"}));
    recent.Saved("F");
    EXPECT_EQ(recent.Entries(), (List{"F", "C", "B", "E"}));
    recent.Saved("B");  // Save As under a listed path: it stands twice
    EXPECT_EQ(recent.Entries(), (List{"B", "F", "C", "B"}));
}

TEST(RecentFilesTest, ShortListsGrowWithoutWritingEmptyKeys) {
    MemorySettingsStore store;
    RecentFiles recent(store);
    EXPECT_TRUE(recent.Entries().empty());

    recent.Opened("/w/a.kbrg", recent.Entries());
    EXPECT_EQ(recent.Entries(), (List{"/w/a.kbrg"}));
    EXPECT_EQ(store.values.size(), 1u);

    Fill(store, {"A", "B"});
    recent.Opened("C", recent.Entries());
    EXPECT_EQ(recent.Entries(), (List{"C", "A", "B"}));
    EXPECT_EQ(store.values.count("RecentFile4"), 0u);  // never written
}

// Entry 1 opened again, chosen again, or a path differing only in case.
TEST(RecentFilesTest, TopEntryStaysAndCaseCounts) {
    MemorySettingsStore store;
    Fill(store, {"A", "B", "C"});
    RecentFiles recent(store);
    recent.Opened("A", recent.Entries());
    EXPECT_EQ(recent.Entries(), (List{"A", "B", "C"}));
    recent.Chosen("A", 1);
    EXPECT_EQ(recent.Entries(), (List{"A", "B", "C"}));
    recent.Chosen("C", 3);
    EXPECT_EQ(recent.Entries(), (List{"C", "A", "B"}));
    recent.Opened("a", recent.Entries());
    EXPECT_EQ(recent.Entries(), (List{"a", "C", "A", "B"}));
}

// An entry found only in a list never refreshed (placeholder captions) does
// not match: the menu, not the store, decides what counts as listed.
TEST(RecentFilesTest, MatchesWhatTheMenuShows) {
    MemorySettingsStore store;
    Fill(store, {"A", "B", "C"});
    RecentFiles recent(store);
    recent.Opened("B", List{});
    EXPECT_EQ(recent.Entries(), (List{"B", "A", "B", "C"}));
}

TEST(RecentFilesTest, CaptionsCarryTheNumberPointAndBlank) {
    EXPECT_EQ(RecentFiles::Caption(1, "/w/case.kbrg"), "1. /w/case.kbrg");
    EXPECT_EQ(RecentFiles::PathOfCaption("4. /w/case.kbrg"), "/w/case.kbrg");
    EXPECT_EQ(RecentFiles::PathOfCaption("4."), "");
}

}  // namespace

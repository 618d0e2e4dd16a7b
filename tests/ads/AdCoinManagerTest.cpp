/*
 * Starts from one set of facts that ShouldInsert accepts and spoils a single fact per case, so a
 * failing case names the one condition that stopped blocking the offer.
 */
#include <gtest/gtest.h>

#include "ads/AdCoinManager.h"

namespace DrelkGame {
namespace {

TEST(AdCoinManagerTest, AdCellOnlyForAStuckPlayer) {
    AdCoinManager::Facts stuck;
    stuck.adCached = true;
    stuck.chapterIndex = 3;
    stuck.listSize = 1;
    stuck.nowSeconds = 10000;
    // Exactly 180 s since the last offer is still accepted, while the 179 s case below is refused;
    // together they fix the limit from both sides.
    stuck.lastInsertSeconds = 10000 - 180;
    stuck.todayShows = 2;
    EXPECT_TRUE(AdCoinManager::ShouldInsert(stuck));
    struct Case {
        const char* name;
        void (*change)(AdCoinManager::Facts&);
    };
    const Case cases[] = {
        {"no ad cached", [](AdCoinManager::Facts& f) { f.adCached = false; }},
        {"first chapter of the line", [](AdCoinManager::Facts& f) { f.firstChapterOfLine = true; }},
        {"chapter index 8", [](AdCoinManager::Facts& f) { f.chapterIndex = 8; }},
        {"two tasks listed", [](AdCoinManager::Facts& f) { f.listSize = 2; }},
        {"no task listed", [](AdCoinManager::Facts& f) { f.listSize = 0; }},
        {"free, affordable or an ad already",
         [](AdCoinManager::Facts& f) { f.anyAdFreeOrAffordable = true; }},
        {"179 s after the last offer",
         [](AdCoinManager::Facts& f) { f.lastInsertSeconds = f.nowSeconds - 179; }},
        {"three offers today", [](AdCoinManager::Facts& f) { f.todayShows = 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes its own copy, so no earlier change can be the reason for a refusal.
        AdCoinManager::Facts f = stuck;
        c.change(f);
        EXPECT_FALSE(AdCoinManager::ShouldInsert(f));
    }
    // Index 7 passes and index 8 above fails, which fixes the upper limit of the chapter index.
    AdCoinManager::Facts last = stuck;
    last.chapterIndex = 7;
    EXPECT_TRUE(AdCoinManager::ShouldInsert(last)) << "index 7 is the last one offered";
}

}  // namespace
}  // namespace DrelkGame

// The game on the browser build's store (the JSON document in two copies): what the
// player did comes back after a reload, full storage shows the notice and keeps the
// last save (also when it refuses after taking the write), and a damaged newest copy
// falls back to the older one.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "save/PlayerDataSystem.h"
#include "support/MemoryBlobs.h"
#include "tutorial/TutorialPlay.h"
#include "ui/SaveNotice.h"

namespace dino {
namespace {

using platform::Log;

bool NoticeShown() {
    const SaveNotice* notice = platform::World::Get().FindObjectOfType<SaveNotice>();
    return notice && notice->IsShown();
}

bool TextShown(std::string_view part) {
    for (const auto& o : platform::World::Get().objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        const auto* text = o->GetComponent<platform::Text>();
        if (text && text->text().find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(JsonStoreGame, TheFirstPurchaseSurvivesAReloadAFullStorageAndADamagedCopy) {
    auto blobs = std::make_shared<test::BlobState>();
    test::HarnessOptions options;
    options.store = [blobs](const std::filesystem::path&) {
        return test::MemoryBlobs::Open(blobs);
    };
    test::TutorialPlay play(options);

    platform::Vec3 tip;
    ASSERT_TRUE(play.WaitForTapTip(tip));
    play.TapTheFinger(tip);
    play.game().Seconds(0.5);
    ASSERT_NE(play.DinosaurAt(2), nullptr);
    const std::string bought = play.DinosaurAt(2)->ID;
    play.game().Pause();
    play.game().Resume();

    play.game().Restart();
    ASSERT_TRUE(play.game().BootToGame());
    EXPECT_EQ(play.SavedGameId(2), bought);
    EXPECT_TRUE((PlayerDataSystem::Instance().FeatureTip() & FeatureTip::ClickBuy1st) ==
                FeatureTip::ClickBuy1st);
    EXPECT_FALSE(NoticeShown());

    const auto beforeFull = blobs->blobs;
    blobs->full = true;
    play.game().Pause();
    play.game().Frames(1);
    EXPECT_TRUE(NoticeShown());
    EXPECT_TRUE(Log::Contains("refused the write (full or denied)"));
    EXPECT_EQ(blobs->blobs, beforeFull);
    blobs->full = false;
    play.game().Pause();
    play.game().Frames(1);
    EXPECT_FALSE(NoticeShown());

    // A write the storage took and refused afterwards (IndexedDB's queue) shows the
    // notice too, in the browser's words, until a write lands.
    const auto beforeLater = blobs->blobs;
    blobs->refusedLater = true;
    play.game().Pause();
    play.game().Frames(1);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(blobs->blobs, beforeLater);
    EXPECT_TRUE(TextShown("This browser does not let Dino Laps save"));
    blobs->refusedLater = false;
    play.game().Frames(1);
    EXPECT_FALSE(NoticeShown());
    play.game().Close();

    // The newest copy is cut short: the start reads the other and plays on from it.
    std::string& newest = *blobs->blobs.at(static_cast<size_t>(blobs->lastSlot));
    newest.resize(newest.size() / 2);
    play.game().Restart();
    ASSERT_TRUE(play.game().BootToGame());
    EXPECT_TRUE(Log::Contains("using copy"));
    EXPECT_EQ(PlayerDataSystem::Instance().LoadOutcome(), LoadOutcome::Loaded);
    EXPECT_EQ(play.SavedGameId(2), bought);
    EXPECT_FALSE(PlayerDataSystem::Instance().IsSaveBlocked());
}

}  // namespace
}  // namespace dino

/*
 * Drives the music system against an audio device that plays nothing but records each start, then
 * checks which files were loaded, which source played them and how loud. The fixture gives each
 * test an empty preference store in a temporary folder, because mute switches outlive the music
 * system and would otherwise leak between tests. Tests read the device's list of starts, clearing
 * it where only the later starts matter. The last test leaves the fixture aside and exercises the
 * SDL device directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "assets/MusicSystem.h"
#include "assets/ResourceStation.h"
#include "data/DinosaurTable.h"
#include "platform/NullAudio.h"
#include "platform/PreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/sdl/SdlAudio.h"
#include "save/PreferenceSystem.h"
#include "support/EngineFixture.h"

namespace dino::test {
namespace {

namespace fs = std::filesystem;
using platform::NullAudio;

class MusicSystemTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder_ = fs::temp_directory_path() / ("dino-music-" + std::to_string(getpid()));
        // A process id can be used again, so a folder left behind by an earlier run is removed
        // before the store opens its file there.
        fs::remove_all(folder_);
        OpenStore();
    }
    // Order matters: the engine side goes down first, then the store is dropped, and only then is
    // the folder holding its database deleted.
    void TearDown() override {
        EngineFixture::TearDown();
        platform::PreferenceStore::ResetCurrent();
        fs::remove_all(folder_);
    }
    // Drops the current store before the new one is constructed, so two stores do not have the
    // same file open at once.
    void OpenStore() {
        platform::PreferenceStore::ResetCurrent();
        platform::PreferenceStore::SetCurrent(
            std::make_unique<platform::SqlitePreferenceStore>(folder_ / "Preferences.sqlite"));
    }
    // The cast is to a reference, so an engine with another audio device throws std::bad_cast here
    // instead of giving a null pointer.
    NullAudio& audio() { return dynamic_cast<NullAudio&>(engine->audio()); }
    MusicSystem& music() { return MusicSystem::Instance(); }
    // What the effects source played, by file name.
    std::vector<std::string> EffectsPlayed() {
        // Starts on the music and loop sources are left out. Order and repeats are kept, and the
        // stem drops folder and extension: "music/sound/Fuse.wav" becomes "Fuse".
        std::vector<std::string> out;
        for (const auto& p : audio().played())
            if (p.source == music().Sound)
                out.push_back(fs::path(audio().PathOf(p.clip)).stem().string());
        return out;
    }
    // Counts starts since the last ClearPlayed, so a restart of the same clip counts again.
    int MusicStarts() {
        int n = 0;
        for (const auto& p : audio().played()) n += p.source == music().BGM ? 1 : 0;
        return n;
    }

    fs::path folder_;
};

TEST_F(MusicSystemTest, AskingTwiceForTheSameMusicLoadsOnceAndDoesNotRestart) {
    music().PlayBGM(BGMName::Common, true);
    music().PlayBGM(BGMName::Common, true);
    EXPECT_EQ(audio().loadedPaths().size(), 1u);
    EXPECT_EQ(fs::path(audio().loadedPaths()[0]).filename(), "Common.wav");
    EXPECT_EQ(MusicStarts(), 1);
    EXPECT_TRUE(audio().IsPlaying(music().BGM));

    music().PlayBGM(BGMName::SpeedUp, true);
    music().PlayBGM(BGMName::Common, true);  // back: the clip is known already
    EXPECT_EQ(audio().loadedPaths().size(), 2u);
    // The three starts are Common, SpeedUp and Common again; the repeated request at the top added
    // none, and only two files were loaded.
    EXPECT_EQ(MusicStarts(), 3);
}

TEST_F(MusicSystemTest, MutedMusicTakesTheNewClipAndPlaysItWhenUnmuted) {
    music().PlayBGM(BGMName::Common, true);
    music().SetBGMMute(true);
    EXPECT_TRUE(PreferenceSystem::IsMuteBGM());
    // Forgets the start made before muting, so the counts below cover only what happens from here
    // on.
    audio().ClearPlayed();
    music().PlayBGM(BGMName::SpeedUp, true);
    // The muted source already holds the new clip although nothing was started; unmuting then has
    // the right clip to play.
    EXPECT_EQ(fs::path(audio().PathOf(audio().Clip(music().BGM))).stem(), "SpeedUp");
    EXPECT_EQ(MusicStarts(), 0);
    music().SetBGMMute(false);
    EXPECT_FALSE(PreferenceSystem::IsMuteBGM());
    ASSERT_EQ(MusicStarts(), 1);
    // A start made while the source was still muted would be recorded with volume 0, so this also
    // checks that the mute is lifted before the play.
    EXPECT_GT(audio().played().back().volume, 0);
}

TEST_F(MusicSystemTest, StoredMutesApplyWhenTheSystemIsCreated) {
    // The preference is written before the first call to music() in this test, so the system has
    // to pick it up from the store and not from a setter.
    PreferenceSystem::SetIsMuteSound(true);
    EXPECT_TRUE(music().IsSoundMute());
    EXPECT_FALSE(music().IsBGMMute());
    EXPECT_TRUE(audio().IsMuted(music().SoundLoop));
    music().PlaySound(SoundName::Fuse);
    // Unlike muted music, a muted effect is still started and recorded; only its volume is 0.
    ASSERT_EQ(audio().played().size(), 1u);
    EXPECT_EQ(audio().played()[0].volume, 0) << "a muted effect is silent";
    music().SetSoundMute(false);
    EXPECT_FALSE(PreferenceSystem::IsMuteSound());
}

TEST_F(MusicSystemTest, APopupHalvesTheEffectsAndLeavesTheMusic) {
    music().PlayBGM(BGMName::Common, true);
    const float musicVolume = audio().Volume(music().BGM);
    music().SetVolumeDown(true);
    EXPECT_FLOAT_EQ(audio().Volume(music().Sound), music().DefaultSoundVolume / 2);
    EXPECT_FLOAT_EQ(audio().Volume(music().SoundLoop), music().DefaultSoundVolume / 2);
    EXPECT_FLOAT_EQ(audio().Volume(music().BGM), musicVolume);
    music().PlaySound(SoundName::ButtonYes);
    // An effect started while the popup is open takes the halved volume too, not just the sources
    // as they stood when it opened.
    EXPECT_FLOAT_EQ(audio().played().back().volume, music().DefaultSoundVolume / 2);
    music().SetVolumeDown(false);
    EXPECT_FLOAT_EQ(audio().Volume(music().Sound), music().DefaultSoundVolume);

    // Zeroing, unlike halving, reaches the music as well, and undoing it brings back the default
    // volume.
    music().SetVolumeZero(true);
    EXPECT_EQ(audio().Volume(music().BGM), 0);
    music().SetVolumeZero(false);
    EXPECT_FLOAT_EQ(audio().Volume(music().BGM), music().DefaultBGMVolume);
}

TEST_F(MusicSystemTest, DinosaurVoicesFollowTheirSize) {
    const auto* table = ResourceStation::Instance().LoadJson<DinosaurTable>();
    ASSERT_NE(table, nullptr);
    std::string medium;
    // The last medium-sized id in the list wins; which one it is does not matter, since the voices
    // depend on the size alone.
    for (const auto& id : table->GetListID())
        if (table->Sound(id) == DinosaurSound::Medium) medium = id;
    ASSERT_FALSE(medium.empty()) << "the table has a medium-sized dinosaur";
    std::set<std::string> heard;
    // The voice is picked at random. If both are equally likely, forty draws miss one of them with
    // a chance of 2 in 2^40, so the exact set below is a stable expectation.
    for (int i = 0; i < 40; ++i) music().PlayRandomSound(medium);
    for (const auto& name : EffectsPlayed()) heard.insert(name);
    EXPECT_EQ(heard, (std::set<std::string>{"DinosaurDrag_Medium_1", "DinosaurDrag_Medium_2"}));
    audio().ClearPlayed();
    music().PlayTapSound(medium);
    EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"DinosaurTap_Medium"});
    // Two voices and one tap: each clip was loaded once.
    EXPECT_EQ(audio().loadedPaths().size(), 3u);
}

TEST_F(MusicSystemTest, LoopingEffectStartsOnceAndStops) {
    music().PlaySoundLoop(SoundName::BonusShow);
    // The same loop is already running, so this call must leave it alone: one start is recorded,
    // not two.
    music().PlaySoundLoop(SoundName::BonusShow);
    EXPECT_EQ(music().SoundLoopNow, SoundName::BonusShow);
    EXPECT_EQ(audio().played().size(), 1u);
    EXPECT_TRUE(audio().IsPlaying(music().SoundLoop));
    music().StopSoundLoop();
    EXPECT_EQ(music().SoundLoopNow, SoundName::None);
    EXPECT_FALSE(audio().IsPlaying(music().SoundLoop));
}

TEST_F(MusicSystemTest, MissingClipPlaysNothingAndIsLookedUpOnce) {
    music().PlaySound(std::string_view("NoSuchClip"));
    music().PlaySound(std::string_view("NoSuchClip"));
    EXPECT_TRUE(audio().played().empty());
    // Two requests but one log entry: the failed lookup is remembered, so a missing effect does
    // not hit the disk or fill the log each time it is asked for.
    EXPECT_EQ(platform::Log::Count("NoSuchClip.wav"), 1);
}

// The SDL device under the dummy driver, as the tests and headless runs use it.
TEST(SdlAudioTest, DummyDeviceLoadsAndPlaysRealClipsSilently) {
    // The last argument 0 keeps a driver already chosen in the environment; "dummy" is only the
    // default.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::sdl::SdlAudio audio;
    const auto source = audio.CreateSource();
    const auto clip = audio.LoadClip(std::string(DINO_SOURCE_ASSETS) + "/music/sound/Fuse.wav");
    ASSERT_NE(clip, platform::NoClip);
    EXPECT_EQ(audio.LoadClip(std::string(DINO_SOURCE_ASSETS) + "/music/sound/Fuse.wav"), clip);
    audio.SetClip(source, clip);
    // Looping keeps a short clip from running out between Play and the IsPlaying checks.
    audio.SetLoop(source, true);
    audio.Play(source);
    // Comparing with HasDevice lets the test pass on a machine where no device opens: playing is
    // then expected to be false.
    EXPECT_EQ(audio.IsPlaying(source), audio.HasDevice());
    audio.SetMute(source, true);
    EXPECT_TRUE(audio.IsMuted(source));
    EXPECT_EQ(audio.IsPlaying(source), audio.HasDevice()) << "muted keeps playing, silently";
    audio.Stop(source);
    EXPECT_FALSE(audio.IsPlaying(source));

    // Music streams: it plays as the source's own clip and gives way to an effect.
    const auto music = audio.LoadMusic(std::string(DINO_SOURCE_ASSETS) + "/music/bgm/Common.wav");
    ASSERT_NE(music, platform::NoClip);
    EXPECT_NE(music, clip);
    audio.SetMute(source, false);
    audio.SetClip(source, music);
    audio.Play(source);
    EXPECT_EQ(audio.IsPlaying(source), audio.HasDevice());
    audio.SetClip(source, clip);
    EXPECT_FALSE(audio.IsPlaying(source)) << "a new clip stops the music";
    audio.SetClip(source, music);
    audio.Play(source);
    audio.Stop(source);
    EXPECT_FALSE(audio.IsPlaying(source));

    platform::Log::StartCapture();
    platform::Log::SetQuiet(true);
    // The result for a missing file is only checked with a device. Logging is captured and quiet
    // because these failures are expected.
    if (audio.HasDevice()) {
        EXPECT_EQ(audio.LoadClip("/nonexistent/x.wav"), platform::NoClip);
        EXPECT_EQ(audio.LoadMusic("/nonexistent/x.wav"), platform::NoClip);
    }
    // The log switches are global, so they are put back for the tests that follow.
    platform::Log::StopCapture();
    platform::Log::SetQuiet(false);
}

}  // namespace
}  // namespace dino::test

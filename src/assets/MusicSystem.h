#pragma once
// Background music and sound effects through three audio sources: the music, the
// one-shot effects (they may overlap) and one looping effect. Clips come from the
// BGM and Sound bundles under the names of their ids; each is looked up once and
// then played from a fixed table, so playing a sound in a frame does not allocate.
// The mutes are stored preferences; a popup halves the effects' volume.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/Bundle.h"
#include "core/SceneSingleton.h"
#include "data/DinosaurSound.h"
#include "data/TableBase.h"
#include "platform/IAudio.h"

namespace dino {

enum class BGMName { None = 0, Common = 1, SpeedUp = 2 };

enum class SoundName {
    None = 0,
    AddMoney = 1,
    AdsFinish = 2,
    BoxDrop = 3,
    ButtonYes = 4,
    ButtonNo = 5,
    BonusCoins = 6,
    BonusShow = 7,
    Fuse = 8,
    DinosaurDrag1 = 9,
    DinosaurDrag2 = 10,
    DinosaurDrag3 = 11,
    DinosaurDrag4 = 12,
    DinosaurDrag5 = 13,
    DinosaurTap = 14,
    LevelUp = 15,
    NewItem = 16,
    NewDinosaur1 = 17,
    NewDinosaur2 = 18,
    Offline = 19,
    OpenBox = 20,
    Rate = 21,
    ShopMoneyBuy = 22,
};
inline constexpr int SoundNameCount = 23;

// The id's own name: the clip's file name.
std::string_view ToString(BGMName bgm);
std::string_view ToString(SoundName sound);

class MusicSystem : public SceneSingleton<MusicSystem> {
public:
    // The three sources; made at creation when the scene gave none.
    platform::AudioSourceId BGM = 0, Sound = 0, SoundLoop = 0;
    float DefaultBGMVolume = 0.6f;
    float DefaultSoundVolume = 1.0f;
    BGMName NowBGM = BGMName::None;
    SoundName SoundLoopNow = SoundName::None;

    // Survives scene changes, makes its sources, applies the stored mutes.
    void Awake() override;
    // Silences its sources: a restarted game makes its own.
    void OnDestroy() override;
    // The scene's volumes, in place of the defaults above.
    void SetDefaultVolumes(float bgm, float sound);

    // A second request for the music already asked for only makes sure it plays;
    // a muted source takes the new clip without playing it. None stops the music.
    void PlayBGM(BGMName bgm, bool loop);
    void PlaySound(SoundName sound);
    void PlaySound(std::string_view clipName);
    // The drag voice of the dinosaur: "DinosaurDrag_<size>_1" or "_2", equally likely.
    void PlayRandomSound(std::string_view dinosaurId);
    // The tap voice of the dinosaur: "DinosaurTap_<size>".
    void PlayTapSound(std::string_view dinosaurId);
    void PlaySoundLoop(SoundName sound);
    void StopSoundLoop();

    void SetBGMMute(bool mute);
    void SetSoundMute(bool mute);
    bool IsBGMMute() const;
    bool IsSoundMute() const;
    // While a popup is open the effects play at half volume.
    void SetVolumeDown(bool isDown);
    void SetVolumeZero(bool isZero);

private:
    // A clip that was looked up and is not there: not asked for again.
    static constexpr platform::AudioClipId Missing = ~platform::AudioClipId{0};
    static constexpr int VoiceSizes = 5;

    platform::IAudio& Audio() const;
    platform::AudioClipId Resolve(platform::AudioClipId& slot, Bundle bundle,
                                  std::string_view name);
    platform::AudioClipId ClipOf(SoundName sound);
    DinosaurSound VoiceOf(std::string_view dinosaurId) const;
    void PlayOnce(platform::AudioClipId clip);

    std::array<platform::AudioClipId, 3> bgmClips_{};
    std::array<platform::AudioClipId, SoundNameCount> soundClips_{};
    std::array<std::array<platform::AudioClipId, 2>, VoiceSizes> dragClips_{};
    std::array<platform::AudioClipId, VoiceSizes> tapClips_{};
    std::unordered_map<std::string, platform::AudioClipId, TableKeyHash, std::equal_to<>>
        namedClips_;
};

}  // namespace dino

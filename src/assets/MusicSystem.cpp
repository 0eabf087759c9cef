/*
 * Plays music and effects on three audio sources and keeps the clip ids it has already looked up.
 * A request picks a slot in one of the clip tables, Resolve fills that slot on first use, and the
 * id then goes to the matching source. Awake has to run before anything plays, because it creates
 * the sources. Mutes are written to PreferenceSystem and read back in Awake, while volume changes
 * last only as long as the object.
 */
#include "assets/MusicSystem.h"

#include <fmt/format.h>

#include "assets/ResourceStation.h"
#include "data/DinosaurTable.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "save/PreferenceSystem.h"

namespace dino {

using platform::AudioClipId;
using platform::NoClip;

std::string_view ToString(BGMName bgm) {
    switch (bgm) {
        case BGMName::Common:
            return "Common";
        case BGMName::SpeedUp:
            return "SpeedUp";
        case BGMName::None:
            break;
    }
    return "None";
}

// The enumerator's value is the index, so the list must keep the enum's order: Fuse is 8 and
// names[8] is "Fuse". A value outside the list gives "None".
std::string_view ToString(SoundName sound) {
    static constexpr std::array<std::string_view, SoundNameCount> names = {
        "None",          "AddMoney",      "AdsFinish",     "BoxDrop",       "ButtonYes",
        "ButtonNo",      "BonusCoins",    "BonusShow",     "Fuse",          "DinosaurDrag1",
        "DinosaurDrag2", "DinosaurDrag3", "DinosaurDrag4", "DinosaurDrag5", "DinosaurTap",
        "LevelUp",       "NewItem",       "NewDinosaur1",  "NewDinosaur2",  "Offline",
        "OpenBox",       "Rate",          "ShopMoneyBuy",
    };
    const auto i = static_cast<size_t>(sound);
    return i < names.size() ? names[i] : names[0];
}

platform::IAudio& MusicSystem::Audio() const {
    return platform::Engine::Get().audio();
}

void MusicSystem::OnDestroy() {
    // An engine that ends takes its audio device along: nothing to silence then.
    if (!platform::Engine::Exists()) return;
    platform::IAudio& audio = Audio();
    for (platform::AudioSourceId source : {BGM, Sound, SoundLoop})
        if (source != 0) audio.Stop(source);
}

void MusicSystem::Awake() {
    platform::GameObject::DontDestroyOnLoad(gameObject());
    platform::IAudio& audio = Audio();
    // An id of 0 means no source yet, so sources set beforehand are kept. Volumes and mutes follow
    // because they need valid ids.
    if (BGM == 0) BGM = audio.CreateSource();
    if (Sound == 0) Sound = audio.CreateSource();
    if (SoundLoop == 0) SoundLoop = audio.CreateSource();
    audio.SetLoop(SoundLoop, true);
    SetDefaultVolumes(DefaultBGMVolume, DefaultSoundVolume);
    audio.SetMute(BGM, PreferenceSystem::IsMuteBGM());
    const bool muteSound = PreferenceSystem::IsMuteSound();
    audio.SetMute(Sound, muteSound);
    audio.SetMute(SoundLoop, muteSound);
}

void MusicSystem::SetDefaultVolumes(float bgm, float sound) {
    DefaultBGMVolume = bgm;
    DefaultSoundVolume = sound;
    Audio().SetVolume(BGM, bgm);
    Audio().SetVolume(Sound, sound);
    Audio().SetVolume(SoundLoop, sound);
}

// A slot has three states: NoClip before the first lookup, Missing after a failed one, otherwise
// the clip id. Missing is turned back into NoClip on return, so callers test one value, and a
// failed lookup isn't repeated while the slot lives.
AudioClipId MusicSystem::Resolve(AudioClipId& slot, Bundle bundle, std::string_view name) {
    if (slot == NoClip) {
        const auto* clip = ResourceStation::Instance().LoadAsset<AudioClip>(
            bundle, name, FileExtension::Audio_wav);
        const AudioClipId id = !clip                   ? NoClip
                               : bundle == Bundle::BGM ? Audio().LoadMusic(clip->path())
                                                       : Audio().LoadClip(clip->path());
        slot = id == NoClip ? Missing : id;
    }
    return slot == Missing ? NoClip : slot;
}

AudioClipId MusicSystem::ClipOf(SoundName sound) {
    const auto i = static_cast<size_t>(sound);
    if (sound == SoundName::None || i >= soundClips_.size()) return NoClip;
    return Resolve(soundClips_[i], Bundle::Sound, ToString(sound));
}

void MusicSystem::PlayOnce(AudioClipId clip) {
    if (clip != NoClip) Audio().PlayOneShot(Sound, clip);
}

void MusicSystem::PlayBGM(BGMName bgm, bool loop) {
    platform::IAudio& audio = Audio();
    // NowBGM holds what was asked for, so repeating a request leaves a playing track to run on
    // instead of starting it over.
    if (bgm == NowBGM) {
        if (!audio.IsPlaying(BGM)) audio.Play(BGM);
        return;
    }
    NowBGM = bgm;
    audio.SetLoop(BGM, loop);
    if (bgm == BGMName::None) {
        audio.Stop(BGM);
        return;
    }
    const AudioClipId clip =
        Resolve(bgmClips_[static_cast<size_t>(bgm)], Bundle::BGM, ToString(bgm));
    if (clip == NoClip || clip == audio.Clip(BGM)) return;
    audio.SetClip(BGM, clip);
    // A muted source only receives the clip; SetBGMMute(false) starts it later.
    if (!audio.IsMuted(BGM)) audio.Play(BGM);
}

void MusicSystem::PlaySound(SoundName sound) {
    PlayOnce(ClipOf(sound));
}

void MusicSystem::PlaySound(std::string_view clipName) {
    auto it = namedClips_.find(clipName);
    // The new entry starts as NoClip, which makes Resolve look the clip up; later calls find the
    // entry without building a string.
    if (it == namedClips_.end()) it = namedClips_.emplace(std::string(clipName), NoClip).first;
    PlayOnce(Resolve(it->second, Bundle::Sound, clipName));
}

// The result indexes the clip arrays directly, so a missing table or a value outside 0 to 4
// becomes DinosaurSound::None.
DinosaurSound MusicSystem::VoiceOf(std::string_view dinosaurId) const {
    const auto* table = ResourceStation::Instance().LoadJson<DinosaurTable>();
    const DinosaurSound voice = table ? table->Sound(dinosaurId) : DinosaurSound::None;
    const int i = static_cast<int>(voice);
    return i >= 0 && i < VoiceSizes ? voice : DinosaurSound::None;
}

void MusicSystem::PlayRandomSound(std::string_view dinosaurId) {
    const DinosaurSound voice = VoiceOf(dinosaurId);
    // The upper bound is exclusive: number is 1 or 2, stored at index 0 or 1.
    const int number = platform::Random::Range(1, 3);
    AudioClipId& slot = dragClips_[static_cast<size_t>(voice)][static_cast<size_t>(number - 1)];
    // The file name is formatted only while the slot is unresolved; afterwards the id, or silence
    // for Missing, comes straight from the array.
    if (slot == NoClip) {
        const std::string name = fmt::format("DinosaurDrag_{0}_{1}", ToString(voice), number);
        PlayOnce(Resolve(slot, Bundle::Sound, name));
        return;
    }
    PlayOnce(slot == Missing ? NoClip : slot);
}

void MusicSystem::PlayTapSound(std::string_view dinosaurId) {
    const DinosaurSound voice = VoiceOf(dinosaurId);
    AudioClipId& slot = tapClips_[static_cast<size_t>(voice)];
    if (slot == NoClip) {
        const std::string name = fmt::format("DinosaurTap_{0}", ToString(voice));
        PlayOnce(Resolve(slot, Bundle::Sound, name));
        return;
    }
    PlayOnce(slot == Missing ? NoClip : slot);
}

void MusicSystem::PlaySoundLoop(SoundName sound) {
    if (sound == SoundLoopNow) return;
    const AudioClipId clip = ClipOf(sound);
    if (clip == NoClip) return;
    platform::IAudio& audio = Audio();
    audio.SetClip(SoundLoop, clip);
    audio.SetLoop(SoundLoop, true);
    audio.Play(SoundLoop);
    // Set last, so a sound without a clip leaves the current loop and its id unchanged.
    SoundLoopNow = sound;
}

void MusicSystem::StopSoundLoop() {
    // Cleared so that PlaySoundLoop accepts the same sound again; it ignores a request equal to
    // SoundLoopNow.
    SoundLoopNow = SoundName::None;
    Audio().Stop(SoundLoop);
}

void MusicSystem::SetBGMMute(bool mute) {
    platform::IAudio& audio = Audio();
    audio.SetMute(BGM, mute);
    PreferenceSystem::SetIsMuteBGM(audio.IsMuted(BGM));
    if (!mute && !audio.IsPlaying(BGM)) audio.Play(BGM);
}

void MusicSystem::SetSoundMute(bool mute) {
    platform::IAudio& audio = Audio();
    audio.SetMute(Sound, mute);
    audio.SetMute(SoundLoop, mute);
    PreferenceSystem::SetIsMuteSound(audio.IsMuted(Sound));
}

bool MusicSystem::IsBGMMute() const {
    return Audio().IsMuted(BGM);
}
bool MusicSystem::IsSoundMute() const {
    return Audio().IsMuted(Sound);
}

void MusicSystem::SetVolumeDown(bool isDown) {
    // At the default 1.0 this gives 0.5; the music source is left alone.
    const float volume = isDown ? DefaultSoundVolume * 0.5f : DefaultSoundVolume;
    Audio().SetVolume(Sound, volume);
    Audio().SetVolume(SoundLoop, volume);
}

// Sets levels without touching the mute state, so nothing is stored.
void MusicSystem::SetVolumeZero(bool isZero) {
    Audio().SetVolume(BGM, isZero ? 0 : DefaultBGMVolume);
    Audio().SetVolume(Sound, isZero ? 0 : DefaultSoundVolume);
    Audio().SetVolume(SoundLoop, isZero ? 0 : DefaultSoundVolume);
}

}  // namespace dino

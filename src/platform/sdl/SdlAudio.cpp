/*
 * Plays sounds through SDL2_mixer for numbered clips and sources. Ids are the vector index plus
 * one, so 0 or an id past the end finds nothing and the call has no effect. Play sends a source's
 * clip to its own channel or to the music stream, depending on whether the clip holds a chunk or
 * music. musicOwner_ and oneShotOwner_ record which source is behind the stream and each shared
 * channel, so that later volume and mute changes reach them. Clip, loop, volume and mute are
 * stored even when open_ is false.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace dino::platform::sdl {

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio device ({}); the game stays silent", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("No audio device ({}); the game stays silent", Mix_GetError());
        // Given back here because the destructor returns early while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // Channels 0..MaxSources-1 belong to the sources; the rest play one-shots.
    Mix_AllocateChannels(MaxSources + SharedChannels);
    // A request for channel -1 passes over reserved channels, so a one-shot cannot take a source's
    // own channel.
    Mix_ReserveChannels(MaxSources);
    // Indexed by the mixer's channel number, so the first MaxSources entries stay 0.
    oneShotOwner_.assign(MaxSources + SharedChannels, 0);
    sources_.reserve(MaxSources);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Everything is halted before the clips are freed, and they are freed while the mixer is still
    // open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (const Loaded& c : clips_) {
        if (c.chunk) Mix_FreeChunk(c.chunk);
        if (c.music) Mix_FreeMusic(c.music);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipId SdlAudio::LoadClip(const std::string& path) {
    return Load(path, false);
}

AudioClipId SdlAudio::LoadMusic(const std::string& path) {
    return Load(path, true);
}

AudioClipId SdlAudio::Load(const std::string& path, bool streamed) {
    // The same path loaded as an effect and as music gets two ids, since each holds a different
    // kind of data.
    auto& known = streamed ? musicByPath_ : byPath_;
    if (auto it = known.find(path); it != known.end()) return it->second;
    Loaded clip;
    if (open_) {
        // A streamed clip opens its file now, so that a missing one is reported here.
        if (streamed)
            clip.music = Mix_LoadMUS(path.c_str());
        else
            clip.chunk = Mix_LoadWAV(path.c_str());
        if (!clip.chunk && !clip.music) {
            Log::Error("Cannot load the sound {}: {}", path, Mix_GetError());
            // A failure is not remembered, so the next call for this path tries the file again.
            return NoClip;
        }
    }
    // Without a device the clip is known but never decoded.
    clips_.push_back(clip);
    const auto id = static_cast<AudioClipId>(clips_.size());
    known.emplace(path, id);
    return id;
}

AudioSourceId SdlAudio::CreateSource() {
    if (sources_.size() >= MaxSources) {
        Log::Error("SdlAudio: no more than {} audio sources", MaxSources);
        return static_cast<AudioSourceId>(sources_.size());  // shares the last one
    }
    // The size is read before the push and again after it: the first source gets channel 0 and id
    // 1.
    sources_.push_back({static_cast<int>(sources_.size())});
    return static_cast<AudioSourceId>(sources_.size());
}

SdlAudio::Source* SdlAudio::Find(AudioSourceId id) {
    return id >= 1 && id <= sources_.size() ? &sources_[id - 1] : nullptr;
}
const SdlAudio::Source* SdlAudio::Find(AudioSourceId id) const {
    return id >= 1 && id <= sources_.size() ? &sources_[id - 1] : nullptr;
}

SdlAudio::Loaded SdlAudio::ClipOf(AudioClipId clip) const {
    return clip >= 1 && clip <= clips_.size() ? clips_[clip - 1] : Loaded{};
}

void SdlAudio::Halt(AudioSourceId id, const Source& s) {
    Mix_HaltChannel(s.channel);
    // Another source's music plays on. One-shots are not halted either.
    if (musicOwner_ == id) {
        Mix_HaltMusic();
        musicOwner_ = 0;
    }
}

int SdlAudio::MixVolume(const Source& s) const {
    if (s.muted) return 0;
    // A volume of 0.5 gives 64 of the mixer's 128, and 1.5 is clamped to 128.
    return static_cast<int>(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudio::ApplyVolume(AudioSourceId id, const Source& s) {
    if (!open_) return;
    const int v = MixVolume(s);
    Mix_Volume(s.channel, v);
    if (musicOwner_ == id) Mix_VolumeMusic(v);
    // An owner entry outlives its sound until the channel is reused, hence the check that the
    // channel is still playing.
    for (size_t ch = MaxSources; ch < oneShotOwner_.size(); ++ch)
        if (oneShotOwner_[ch] == id && Mix_Playing(static_cast<int>(ch)))
            Mix_Volume(static_cast<int>(ch), v);
}

void SdlAudio::SetClip(AudioSourceId id, AudioClipId clip) {
    Source* s = Find(id);
    if (!s) return;
    if (open_) Halt(id, *s);
    s->clip = clip;
}

AudioClipId SdlAudio::Clip(AudioSourceId id) const {
    const Source* s = Find(id);
    return s ? s->clip : NoClip;
}

void SdlAudio::SetLoop(AudioSourceId id, bool loop) {
    // Read only by Play, so a sound already playing keeps the looping it started with.
    if (Source* s = Find(id)) s->loop = loop;
}

void SdlAudio::Play(AudioSourceId id) {
    Source* s = Find(id);
    const Loaded clip = s ? ClipOf(s->clip) : Loaded{};
    if (!open_ || (!clip.chunk && !clip.music)) return;
    if (clip.music) {
        Mix_HaltChannel(s->channel);
        musicOwner_ = id;
        Mix_VolumeMusic(MixVolume(*s));
        if (Mix_PlayMusic(clip.music, s->loop ? -1 : 0) < 0)
            Log::Warning("Cannot play the music: {}", Mix_GetError());
        return;
    }
    // IsPlaying asks the music stream for as long as this source owns it, so ownership must end
    // before an effect starts on the channel.
    if (musicOwner_ == id) Halt(id, *s);
    Mix_Volume(s->channel, MixVolume(*s));
    if (Mix_PlayChannel(s->channel, clip.chunk, s->loop ? -1 : 0) < 0)
        Log::Warning("Cannot play a sound: {}", Mix_GetError());
}

void SdlAudio::PlayOneShot(AudioSourceId id, AudioClipId clip) {
    const Source* s = Find(id);
    Mix_Chunk* chunk = ClipOf(clip).chunk;  // music never plays as a one-shot
    // A muted source drops its one-shots, whereas Play starts its clip at volume 0, to be heard
    // once unmuted.
    if (!open_ || !s || !chunk || s->muted) return;
    const int ch = Mix_PlayChannel(-1, chunk, 0);
    if (ch < 0) return;  // every shared channel busy: this effect is skipped
    oneShotOwner_[static_cast<size_t>(ch)] = id;
    // The channel is known only after the start, and may still have the volume of its previous
    // sound.
    Mix_Volume(ch, MixVolume(*s));
}

void SdlAudio::Stop(AudioSourceId id) {
    if (const Source* s = Find(id); s && open_) Halt(id, *s);
}

bool SdlAudio::IsPlaying(AudioSourceId id) const {
    const Source* s = Find(id);
    if (!s || !open_) return false;
    // Counts the source's own clip or music, not its one-shots.
    return musicOwner_ == id ? Mix_PlayingMusic() != 0 : Mix_Playing(s->channel) != 0;
}

void SdlAudio::SetVolume(AudioSourceId id, float volume) {
    if (Source* s = Find(id)) {
        // Kept as given, so Volume returns it unclamped; MixVolume limits what the mixer gets.
        s->volume = volume;
        ApplyVolume(id, *s);
    }
}

float SdlAudio::Volume(AudioSourceId id) const {
    const Source* s = Find(id);
    return s ? s->volume : 0;
}

void SdlAudio::SetMute(AudioSourceId id, bool mute) {
    if (Source* s = Find(id)) {
        s->muted = mute;
        ApplyVolume(id, *s);
    }
}

bool SdlAudio::IsMuted(AudioSourceId id) const {
    const Source* s = Find(id);
    return s && s->muted;
}

}  // namespace dino::platform::sdl

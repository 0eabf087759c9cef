/*
 * Plays sounds through SDL_mixer by turning clip and source ids into decoded chunks and mixer
 * channels. Both kinds of id count from 1, so Find and ChunkOf subtract one and answer null for an
 * id out of range, which their callers take as nothing to do. Source state is stored whether or
 * not a device opened, and open_ guards the mixer calls made after construction. Volume and mute
 * changes pass through ApplyVolume, which also reaches effects already sounding.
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
    // A failed open gives the subsystem back at once, because the destructor does nothing while
    // open_ is false.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("No audio device ({}); the game stays silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // Channels 0..MaxSources-1 belong to the sources; the rest play one-shots.
    Mix_AllocateChannels(MaxSources + SharedChannels);
    // Mix_PlayChannel(-1) passes over reserved channels, so a one-shot cannot take channels 0 to 7
    // from a source.
    Mix_ReserveChannels(MaxSources);
    // Indexed by channel number, so the reserved slots stay unused. Owner 0 matches no source.
    oneShotOwner_.assign(MaxSources + SharedChannels, 0);
    sources_.reserve(MaxSources);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Everything stops first, so no channel is still playing a chunk when it is freed.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failed load is not remembered, so the next request for that path tries the file again.
AudioClipId SdlAudio::LoadClip(const std::string& path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (open_) {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            Log::Error("Cannot load the sound {}: {}", path, Mix_GetError());
            return NoClip;
        }
    }
    // Without a device the clip is known but never decoded.
    chunks_.push_back(chunk);
    const auto id = static_cast<AudioClipId>(chunks_.size());
    byPath_.emplace(path, id);
    return id;
}

AudioSourceId SdlAudio::CreateSource() {
    if (sources_.size() >= MaxSources) {
        Log::Error("SdlAudio: no more than {} audio sources", MaxSources);
        return static_cast<AudioSourceId>(sources_.size());  // shares the last one
    }
    sources_.push_back({static_cast<int>(sources_.size())});
    return static_cast<AudioSourceId>(sources_.size());
}

SdlAudio::Source* SdlAudio::Find(AudioSourceId id) {
    return id >= 1 && id <= sources_.size() ? &sources_[id - 1] : nullptr;
}
const SdlAudio::Source* SdlAudio::Find(AudioSourceId id) const {
    return id >= 1 && id <= sources_.size() ? &sources_[id - 1] : nullptr;
}

Mix_Chunk* SdlAudio::ChunkOf(AudioClipId clip) const {
    return clip >= 1 && clip <= chunks_.size() ? chunks_[clip - 1] : nullptr;
}

// A volume of 0.5 gives 64 of the mixer's 128. Mute leaves the stored volume alone, so unmuting
// brings it back.
int SdlAudio::MixVolume(const Source& s) const {
    if (s.muted) return 0;
    return static_cast<int>(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudio::ApplyVolume(AudioSourceId id, const Source& s) {
    if (!open_) return;
    const int v = MixVolume(s);
    Mix_Volume(s.channel, v);
    // A slot keeps its owner after the effect has ended, hence the Mix_Playing check.
    for (size_t ch = MaxSources; ch < oneShotOwner_.size(); ++ch)
        if (oneShotOwner_[ch] == id && Mix_Playing(static_cast<int>(ch)))
            Mix_Volume(static_cast<int>(ch), v);
}

void SdlAudio::SetClip(AudioSourceId id, AudioClipId clip) {
    Source* s = Find(id);
    if (!s) return;
    if (open_) Mix_HaltChannel(s->channel);
    s->clip = clip;
}

AudioClipId SdlAudio::Clip(AudioSourceId id) const {
    const Source* s = Find(id);
    return s ? s->clip : NoClip;
}

void SdlAudio::SetLoop(AudioSourceId id, bool loop) {
    if (Source* s = Find(id)) s->loop = loop;
}

// Cuts off whatever the source's channel was playing and starts the clip from its beginning. The
// loop flag is read only here, so SetLoop on a playing clip counts from the next Play.
void SdlAudio::Play(AudioSourceId id) {
    Source* s = Find(id);
    Mix_Chunk* chunk = s ? ChunkOf(s->clip) : nullptr;
    if (!open_ || !chunk) return;
    Mix_Volume(s->channel, MixVolume(*s));
    if (Mix_PlayChannel(s->channel, chunk, s->loop ? -1 : 0) < 0)
        Log::Warning("Cannot play a sound: {}", Mix_GetError());
}

void SdlAudio::PlayOneShot(AudioSourceId id, AudioClipId clip) {
    const Source* s = Find(id);
    Mix_Chunk* chunk = ChunkOf(clip);
    // A muted effect is never started, so unmuting cannot bring it in halfway through.
    if (!open_ || !s || !chunk || s->muted) return;
    const int ch = Mix_PlayChannel(-1, chunk, 0);
    if (ch < 0) return;  // every shared channel busy: this effect is skipped
    oneShotOwner_[static_cast<size_t>(ch)] = id;
    Mix_Volume(ch, MixVolume(*s));
}

// Halts the source's own channel only; its one-shots play out.
void SdlAudio::Stop(AudioSourceId id) {
    if (const Source* s = Find(id); s && open_) Mix_HaltChannel(s->channel);
}

bool SdlAudio::IsPlaying(AudioSourceId id) const {
    const Source* s = Find(id);
    return s && open_ && Mix_Playing(s->channel) != 0;
}

void SdlAudio::SetVolume(AudioSourceId id, float volume) {
    if (Source* s = Find(id)) {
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

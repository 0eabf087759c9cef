#pragma once
// The SDL2_mixer device. Effects are decoded once into memory; a source's own clip
// plays on a channel reserved for that source, its one-shots on the shared channels.
// Music is streamed from its file through the mixer's one music stream (decoded whole
// it would take tens of megabytes): the last source to play music has it.
// Without a device (none present, or SDL_AUDIODRIVER=dummy failing) it stays silent
// and keeps the sources' state all the same.
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/IAudio.h"

namespace dino::platform::sdl {

class SdlAudio final : public IAudio {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasDevice() const override { return open_; }
    AudioClipId LoadClip(const std::string& path) override;
    AudioClipId LoadMusic(const std::string& path) override;
    AudioSourceId CreateSource() override;
    void SetClip(AudioSourceId source, AudioClipId clip) override;
    AudioClipId Clip(AudioSourceId source) const override;
    void SetLoop(AudioSourceId source, bool loop) override;
    void Play(AudioSourceId source) override;
    void PlayOneShot(AudioSourceId source, AudioClipId clip) override;
    void Stop(AudioSourceId source) override;
    bool IsPlaying(AudioSourceId source) const override;
    void SetVolume(AudioSourceId source, float volume) override;
    float Volume(AudioSourceId source) const override;
    void SetMute(AudioSourceId source, bool mute) override;
    bool IsMuted(AudioSourceId source) const override;

private:
    static constexpr int SharedChannels = 16;
    static constexpr int MaxSources = 8;
    struct Source {
        int channel;  // reserved for its own clip
        AudioClipId clip = NoClip;
        bool loop = false, muted = false;
        float volume = 1;
    };
    Source* Find(AudioSourceId id);
    const Source* Find(AudioSourceId id) const;
    struct Loaded {
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
    };
    AudioClipId Load(const std::string& path, bool streamed);
    Loaded ClipOf(AudioClipId clip) const;
    // Stops what the source plays on its channel or the music stream.
    void Halt(AudioSourceId id, const Source& s);
    int MixVolume(const Source& s) const;
    void ApplyVolume(AudioSourceId id, const Source& s);

    bool open_ = false;
    std::vector<Loaded> clips_;  // clip id - 1
    std::unordered_map<std::string, AudioClipId> byPath_, musicByPath_;
    std::vector<Source> sources_;              // source id - 1
    std::vector<AudioSourceId> oneShotOwner_;  // per shared channel, for volume changes
    AudioSourceId musicOwner_ = 0;             // the source playing the music stream
};

}  // namespace dino::platform::sdl

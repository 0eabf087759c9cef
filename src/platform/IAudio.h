#pragma once
// The audio device as the game sees it: clips loaded from files, and sources that
// play them. A source holds one clip that it plays (once or looping) and stops, and
// plays any number of overlapping one-shots; its volume and mute apply to both.
// A muted source keeps playing silently, so unmuting resumes where it would be.
#include <cstdint>
#include <string>

namespace dino::platform {

using AudioClipId = uint32_t;
using AudioSourceId = uint32_t;
constexpr AudioClipId NoClip = 0;

class IAudio {
public:
    virtual ~IAudio() = default;

    // False when no device could be opened: everything still works, silently.
    virtual bool HasDevice() const = 0;

    // The same path gives the same clip; NoClip (logged) when the file cannot be read.
    virtual AudioClipId LoadClip(const std::string& path) = 0;
    // A long clip (music), as LoadClip; a device that can streams it from its file as it
    // plays instead of holding it decoded. Such a clip plays only as a source's own clip.
    virtual AudioClipId LoadMusic(const std::string& path) { return LoadClip(path); }

    virtual AudioSourceId CreateSource() = 0;
    // Setting a clip stops what the source was playing.
    virtual void SetClip(AudioSourceId source, AudioClipId clip) = 0;
    virtual AudioClipId Clip(AudioSourceId source) const = 0;
    virtual void SetLoop(AudioSourceId source, bool loop) = 0;
    virtual void Play(AudioSourceId source) = 0;
    virtual void PlayOneShot(AudioSourceId source, AudioClipId clip) = 0;
    virtual void Stop(AudioSourceId source) = 0;
    // Whether the source's own clip is playing (one-shots do not count).
    virtual bool IsPlaying(AudioSourceId source) const = 0;
    virtual void SetVolume(AudioSourceId source, float volume) = 0;  // 0..1
    virtual float Volume(AudioSourceId source) const = 0;
    virtual void SetMute(AudioSourceId source, bool mute) = 0;
    virtual bool IsMuted(AudioSourceId source) const = 0;
};

}  // namespace dino::platform

#pragma once
// No sound: keeps every source's state as a device would and records what was loaded
// and played, so that tests can read it back. The play record keeps the newest plays
// only: a headless game runs for game-days on this device.
#include <string>
#include <vector>

#include "platform/IAudio.h"

namespace dino::platform {

class NullAudio : public IAudio {
public:
    struct Source {
        AudioClipId clip = NoClip;
        bool loop = false, playing = false, muted = false;
        float volume = 1;
    };
    struct Played {
        AudioSourceId source;
        AudioClipId clip;
        bool oneShot;
        float volume;  // 0 while muted
    };

    NullAudio() { played_.reserve(KeptPlays); }
    bool HasDevice() const override { return false; }

    AudioClipId LoadClip(const std::string& path) override {
        for (size_t i = 0; i < clips_.size(); ++i)
            if (clips_[i] == path) return static_cast<AudioClipId>(i + 1);
        clips_.push_back(path);
        return static_cast<AudioClipId>(clips_.size());
    }
    AudioSourceId CreateSource() override {
        sources_.emplace_back();
        return static_cast<AudioSourceId>(sources_.size());
    }
    void SetClip(AudioSourceId s, AudioClipId clip) override {
        At(s).clip = clip;
        At(s).playing = false;
    }
    AudioClipId Clip(AudioSourceId s) const override { return At(s).clip; }
    void SetLoop(AudioSourceId s, bool loop) override { At(s).loop = loop; }
    void Play(AudioSourceId s) override {
        Source& src = At(s);
        if (src.clip == NoClip) return;
        src.playing = true;
        Record({s, src.clip, false, Audible(src)});
    }
    void PlayOneShot(AudioSourceId s, AudioClipId clip) override {
        if (clip != NoClip) Record({s, clip, true, Audible(At(s))});
    }
    void Stop(AudioSourceId s) override { At(s).playing = false; }
    bool IsPlaying(AudioSourceId s) const override { return At(s).playing; }
    void SetVolume(AudioSourceId s, float v) override { At(s).volume = v; }
    float Volume(AudioSourceId s) const override { return At(s).volume; }
    void SetMute(AudioSourceId s, bool m) override { At(s).muted = m; }
    bool IsMuted(AudioSourceId s) const override { return At(s).muted; }

    // Test read-back.
    const std::vector<std::string>& loadedPaths() const { return clips_; }
    const std::string& PathOf(AudioClipId clip) const { return clips_.at(clip - 1); }
    const std::vector<Played>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

    static constexpr size_t KeptPlays = 4096;

private:
    // Drops the older half when full; the kept capacity means a play never allocates.
    void Record(const Played& play) {
        if (played_.size() == KeptPlays)
            played_.erase(played_.begin(), played_.begin() + KeptPlays / 2);
        played_.push_back(play);
    }
    static float Audible(const Source& s) { return s.muted ? 0.0f : s.volume; }
    Source& At(AudioSourceId s) { return sources_.at(s - 1); }
    const Source& At(AudioSourceId s) const { return sources_.at(s - 1); }

    std::vector<std::string> clips_;
    std::vector<Source> sources_;
    std::vector<Played> played_;
};

}  // namespace dino::platform

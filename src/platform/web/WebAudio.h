#pragma once
// The browser build's audio: Web Audio through one AudioContext. Clips are decoded by
// the browser in the background; a source's own clip asked to play before its clip is
// decoded (or before the page may make sound) starts as soon as it can, while one-shots
// that cannot sound at once are dropped. Browsers keep a context suspended until the
// player first touches the page; WebAudio resumes it on that gesture by itself.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/IAudio.h"

namespace dino::platform::web {

class WebAudio final : public IAudio {
public:
    WebAudio();
    ~WebAudio() override;
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    bool HasDevice() const override { return device_; }
    AudioClipId LoadClip(const std::string& path) override;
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

    // The page is hidden / shown again: all sound holds and goes on where it was. A
    // suspended context stays so until Resume, whatever the player touches.
    void Suspend();
    void Resume();

private:
    struct Source {
        AudioClipId clip = NoClip;
        bool loop = false;
        float volume = 1;
        bool muted = false;
    };
    Source* Find(AudioSourceId id);
    const Source* Find(AudioSourceId id) const;
    void ApplyGain(AudioSourceId id, const Source& source);

    bool device_ = false;
    std::unordered_map<std::string, AudioClipId> byPath_;
    AudioClipId clips_ = 0;
    std::vector<Source> sources_;
};

}  // namespace dino::platform::web

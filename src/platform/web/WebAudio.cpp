/*
 * Plays sounds through the browser's Web Audio, with the state split over two sides. C++ checks
 * ids and remembers each source's clip, loop, volume and mute; JavaScript holds the decoded
 * buffers and running nodes under the same ids. A source's own sound goes through startOwn and
 * stopOwn and waits as pending while its clip is being decoded, whereas one-shots get nodes that
 * stopOwn does not reach. Without a context the C++ state still answers and the JavaScript calls
 * are skipped.
 */
#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/Log.h"

namespace dino::platform::web {

namespace {

// The bodies are JavaScript, whose operators clang-format would split.
// clang-format off
// The context and its sources live in Module.dinoAudio; the ids are the C++ ones.
EM_JS(int, dino_audio_open, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    let context;
    try {
        context = new Context();
    } catch (e) {
        return 0;
    }
    const audio = {context: context, clips: [], sources: [], held: false};
    audio.startOwn = function(source) {
        const clip = audio.clips[source.clip];
        // Pending only while a decode is outstanding: an unknown or failed clip clears it, or the
        // source would count as playing for good.
        source.pending = !!clip && !clip.failed && !clip.buffer;
        if (!clip || !clip.buffer) return;
        // A buffer source node can be started only once, so each play needs a new one.
        const node = context.createBufferSource();
        node.buffer = clip.buffer;
        node.loop = source.loop;
        node.connect(source.gain);
        node.onended = function() {
            // Clears the source only if this node is still its current one, so a late event cannot
            // drop a newer sound.
            if (source.node === node) source.node = null;
            node.disconnect();
        };
        source.node = node;
        node.start();
    };
    audio.stopOwn = function(source) {
        source.pending = false;
        const node = source.node;
        if (!node) return;
        source.node = null;
        // stop() would raise the ended event later; the clean-up is done here instead.
        node.onended = null;
        try {
            node.stop();
        } catch (e) {
        }
        node.disconnect();
    };
    // A context may only run after a gesture; later gestures also wake one the system
    // interrupted (a phone call), but never one the page has held.
    audio.unlock = function() {
        if (!audio.held && context.state !== "running" && context.state !== "closed")
            context.resume().catch(function() {});
    };
    audio.gestures = [ "pointerdown", "touchend", "keydown" ];
    for (const type of audio.gestures)
        window.addEventListener(type, audio.unlock, {capture: true, passive: true});
    Module.dinoAudio = audio;
    return 1;
});

EM_JS(void, dino_audio_close, (), {
    const audio = Module.dinoAudio;
    for (const type of audio.gestures)
        window.removeEventListener(type, audio.unlock, {capture: true});
    for (const source of audio.sources)
        if (source) audio.stopOwn(source);
    audio.context.close().catch(function() {});
    Module.dinoAudio = null;
});

// Copies the file's bytes: decoding takes them over and runs after this returns.
EM_JS(void, dino_audio_decode, (int id, const char* path, const unsigned char* bytes, int size), {
    const audio = Module.dinoAudio;
    const clip = {buffer: null, failed: false};
    audio.clips[id] = clip;
    const name = UTF8ToString(path);
    const decoded = function(buffer) {
        // A failure can be told twice, through the callback and through the promise; the first
        // outcome stands and the warning appears once.
        if (clip.buffer || clip.failed) return;
        clip.buffer = buffer;
        // Source ids start at 1, so slot 0 of the array is a hole and comes up as undefined here.
        for (const source of audio.sources)
            if (source && source.pending && source.clip === id) audio.startOwn(source);
    };
    const failed = function(error) {
        if (clip.buffer || clip.failed) return;
        clip.failed = true;
        console.warn("Cannot decode the sound " + name + ": " + error);
        for (const source of audio.sources)
            if (source && source.clip === id) source.pending = false;
    };
    try {
        const data = HEAPU8.slice(bytes, bytes + size).buffer;
        // The callbacks serve browsers whose decodeAudioData returns no promise; where there is
        // one, its rejection must be caught as well.
        const promise = audio.context.decodeAudioData(data, decoded, failed);
        if (promise && promise.catch) promise.catch(failed);
    } catch (e) {
        failed(e);
    }
});

// The source's own sound and its one-shots both pass through this one gain node, so a change of
// volume or mute also reaches what is already sounding.
EM_JS(void, dino_audio_create_source, (int id), {
    const audio = Module.dinoAudio;
    const gain = audio.context.createGain();
    gain.connect(audio.context.destination);
    audio.sources[id] = {gain: gain, clip: 0, loop: false, node: null, pending: false};
});

// Stops the current sound and drops a pending start; the new clip stays silent until the next
// play.
EM_JS(void, dino_audio_set_clip, (int id, int clip), {
    const source = Module.dinoAudio.sources[id];
    Module.dinoAudio.stopOwn(source);
    source.clip = clip;
});

// Also reaches a node that is already running: with loop turned off, it plays on to the end of its
// clip and then ends.
EM_JS(void, dino_audio_set_loop, (int id, int loop), {
    const source = Module.dinoAudio.sources[id];
    source.loop = !!loop;
    if (source.node) source.node.loop = source.loop;
});

// A source has at most one sound of its own, so playing again starts it over from the beginning.
EM_JS(void, dino_audio_play, (int id), {
    const source = Module.dinoAudio.sources[id];
    Module.dinoAudio.stopOwn(source);
    Module.dinoAudio.startOwn(source);
});

EM_JS(void, dino_audio_stop, (int id), {
    Module.dinoAudio.stopOwn(Module.dinoAudio.sources[id]);
});

// A start that waits for decoding counts as playing, and so does a node started in a suspended
// context, which cannot end until the context runs.
EM_JS(int, dino_audio_is_playing, (int id), {
    const source = Module.dinoAudio.sources[id];
    return source.pending || source.node !== null ? 1 : 0;
});

// Only into a running context: one queued while the page may not sound would burst
// out with all the others at the first touch.
EM_JS(void, dino_audio_one_shot, (int id, int clipId), {
    const audio = Module.dinoAudio;
    const clip = audio.clips[clipId];
    if (audio.context.state !== "running" || !clip || !clip.buffer) return;
    const node = audio.context.createBufferSource();
    node.buffer = clip.buffer;
    node.connect(audio.sources[id].gain);
    node.onended = function() {
        node.disconnect();
    };
    node.start();
});

EM_JS(void, dino_audio_set_gain, (int id, float gain), {
    Module.dinoAudio.sources[id].gain.gain.value = gain;
});

// With held cleared, a resume that the browser does not grant yet is tried again by unlock at the
// next gesture.
EM_JS(void, dino_audio_hold, (int held), {
    const audio = Module.dinoAudio;
    audio.held = !!held;
    (held ? audio.context.suspend() : audio.context.resume()).catch(function() {});
});
// clang-format on

std::vector<unsigned char> ReadFile(const std::string& path) {
    // A file that cannot be opened and an empty one both give an empty vector; LoadClip treats
    // them alike.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// Module.dinoAudio exists only if opening succeeded, so every later call into the page has to be
// guarded by device_.
WebAudio::WebAudio() : device_(dino_audio_open() != 0) {
    if (!device_) Log::Warning("This browser has no Web Audio; the game stays silent");
}

WebAudio::~WebAudio() {
    if (device_) dino_audio_close();
}

AudioClipId WebAudio::LoadClip(const std::string& path) {
    if (const auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    // The id is taken only once the file has been read. With clips_ at 2, a missing file tries 3
    // and returns NoClip, and the next good file gets 3. The failed path is not remembered, so
    // asking for it again reads it again.
    const AudioClipId id = clips_ + 1;
    // Without a device the clip is known but never read.
    if (device_) {
        const std::vector<unsigned char> bytes = ReadFile(path);
        if (bytes.empty()) {
            Log::Error("Cannot load the sound {}: the file is missing or empty", path);
            return NoClip;
        }
        // Returns before the decoding is done. If that fails later, the id stays valid but makes
        // no sound.
        dino_audio_decode(static_cast<int>(id), path.c_str(), bytes.data(),
                          static_cast<int>(bytes.size()));
    }
    clips_ = id;
    byPath_.emplace(path, id);
    return id;
}

AudioSourceId WebAudio::CreateSource() {
    sources_.push_back({});
    // Ids are the position plus one: the first source gets 1 and sits at sources_[0], which is why
    // Find subtracts 1. Sources are never removed, so an id stays valid.
    const auto id = static_cast<AudioSourceId>(sources_.size());
    if (device_) dino_audio_create_source(static_cast<int>(id));
    return id;
}

WebAudio::Source* WebAudio::Find(AudioSourceId id) {
    return id >= 1 && id <= sources_.size() ? &sources_[id - 1] : nullptr;
}

const WebAudio::Source* WebAudio::Find(AudioSourceId id) const {
    return id >= 1 && id <= sources_.size() ? &sources_[id - 1] : nullptr;
}

// The stored volume is left as given and only the gain sent to the page is limited: 1.5 reads back
// as 1.5 but sounds at 1. Muting sends 0 and keeps the volume for unmuting.
void WebAudio::ApplyGain(AudioSourceId id, const Source& source) {
    if (device_)
        dino_audio_set_gain(static_cast<int>(id),
                            source.muted ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f));
}

void WebAudio::SetClip(AudioSourceId id, AudioClipId clip) {
    Source* source = Find(id);
    if (!source) return;
    source->clip = clip;
    if (device_) dino_audio_set_clip(static_cast<int>(id), static_cast<int>(clip));
}

AudioClipId WebAudio::Clip(AudioSourceId id) const {
    const Source* source = Find(id);
    return source ? source->clip : NoClip;
}

void WebAudio::SetLoop(AudioSourceId id, bool loop) {
    Source* source = Find(id);
    if (!source) return;
    source->loop = loop;
    if (device_) dino_audio_set_loop(static_cast<int>(id), loop ? 1 : 0);
}

// A muted source still starts, at zero gain, so unmuting lets it be heard from where it has got
// to. PlayOneShot drops the sound instead.
void WebAudio::Play(AudioSourceId id) {
    const Source* source = Find(id);
    if (device_ && source && source->clip != NoClip) dino_audio_play(static_cast<int>(id));
}

void WebAudio::PlayOneShot(AudioSourceId id, AudioClipId clip) {
    const Source* source = Find(id);
    if (device_ && source && !source->muted && clip != NoClip && clip <= clips_)
        dino_audio_one_shot(static_cast<int>(id), static_cast<int>(clip));
}

void WebAudio::Stop(AudioSourceId id) {
    if (device_ && Find(id)) dino_audio_stop(static_cast<int>(id));
}

// Without a device this is false even straight after Play.
bool WebAudio::IsPlaying(AudioSourceId id) const {
    return device_ && Find(id) && dino_audio_is_playing(static_cast<int>(id)) != 0;
}

void WebAudio::SetVolume(AudioSourceId id, float volume) {
    if (Source* source = Find(id)) {
        source->volume = volume;
        ApplyGain(id, *source);
    }
}

float WebAudio::Volume(AudioSourceId id) const {
    const Source* source = Find(id);
    return source ? source->volume : 0;
}

void WebAudio::SetMute(AudioSourceId id, bool mute) {
    if (Source* source = Find(id)) {
        source->muted = mute;
        ApplyGain(id, *source);
    }
}

bool WebAudio::IsMuted(AudioSourceId id) const {
    const Source* source = Find(id);
    return source && source->muted;
}

void WebAudio::Suspend() {
    if (device_) dino_audio_hold(1);
}

void WebAudio::Resume() {
    if (device_) dino_audio_hold(0);
}

}  // namespace dino::platform::web

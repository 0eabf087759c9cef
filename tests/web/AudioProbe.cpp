// The browser audio on its own, for the page driven by audio-probe.mjs: the program
// writes its sounds into the virtual file system and the page calls the functions below.
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>

#include "platform/web/WebAudio.h"

namespace {

using dino::platform::web::WebAudio;

// Holds the one audio object for the exported functions. It is null until main creates it, and
// those functions use it unchecked, so the page has to wait for probeReady before calling them.
std::unique_ptr<WebAudio>& Audio() {
    static std::unique_ptr<WebAudio> audio;
    return audio;
}

// Writes the lowest byte first, as WAV files need whatever the machine's own order. 22050 is
// 0x5622, so four bytes come out as 22 56 00 00.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit sine of the given length, loud enough to see on the page's meter.
void WriteTone(const char* path, double seconds, double hertz) {
    constexpr uint32_t rate = 22050;
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts everything after itself: 36 bytes of headers plus two per frame. Half a
    // second is 11025 frames, so 22050 bytes of sound and a size of 22086.
    Put(out, 36 + frames * 2, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, rate, 4);
    // Bytes per second, then bytes per frame, then bits per sample; all three must agree with the
    // mono 16-bit samples written below.
    Put(out, rate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double sample = 0.5 * std::sin(2 * std::numbers::pi * hertz * i / rate);
        // Going through int16_t first keeps a negative sample's two's complement bits, so -1 is
        // written as FF FF.
        Put(out, static_cast<uint16_t>(static_cast<int16_t>(sample * 32767)), 2);
    }
}

}  // namespace

extern "C" {

// C linkage and the keep-alive mark let the page find these functions by their plain names;
// yes-or-no answers cross as 1 or 0.
EMSCRIPTEN_KEEPALIVE int probe_has_device() {
    return Audio()->HasDevice() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int probe_load(const char* path) {
    return static_cast<int>(Audio()->LoadClip(path));
}
EMSCRIPTEN_KEEPALIVE int probe_source() {
    return static_cast<int>(Audio()->CreateSource());
}
EMSCRIPTEN_KEEPALIVE void probe_set_clip(int source, int clip) {
    Audio()->SetClip(source, clip);
}
EMSCRIPTEN_KEEPALIVE int probe_clip(int source) {
    return static_cast<int>(Audio()->Clip(source));
}
EMSCRIPTEN_KEEPALIVE void probe_set_loop(int source, int loop) {
    Audio()->SetLoop(source, loop != 0);
}
EMSCRIPTEN_KEEPALIVE void probe_play(int source) {
    Audio()->Play(source);
}
EMSCRIPTEN_KEEPALIVE void probe_one_shot(int source, int clip) {
    Audio()->PlayOneShot(source, clip);
}
EMSCRIPTEN_KEEPALIVE void probe_stop(int source) {
    Audio()->Stop(source);
}
EMSCRIPTEN_KEEPALIVE int probe_is_playing(int source) {
    return Audio()->IsPlaying(source) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void probe_set_volume(int source, float volume) {
    Audio()->SetVolume(source, volume);
}
EMSCRIPTEN_KEEPALIVE void probe_set_mute(int source, int mute) {
    Audio()->SetMute(source, mute != 0);
}
EMSCRIPTEN_KEEPALIVE void probe_suspend() {
    Audio()->Suspend();
}
EMSCRIPTEN_KEEPALIVE void probe_resume() {
    Audio()->Resume();
}
}

int main() {
    WriteTone("/short.wav", 0.3, 440);
    WriteTone("/long.wav", 3.0, 330);
    WriteTone("/late.wav", 0.5, 550);
    // Starts like a WAV file but has no valid chunks, for trying a load that cannot decode. The
    // temporary stream closes at the end of this statement, so the file is complete before the
    // page hears anything.
    std::ofstream("/bad.wav", std::ios::binary) << "RIFF but no sound in it";
    Audio() = std::make_unique<WebAudio>();
    // Comes last because the page may call the probes from here on, and they need both the files
    // and the audio object.
    EM_ASM(Module.probeReady());
    return 0;
}

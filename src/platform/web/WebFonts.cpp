/*
 * Measures and draws lines of text with fonts handed to the page. Register gives a font file's
 * bytes to the page under a family name, which Measure and RenderLine then look up by key. Both
 * use one canvas context that the first measurement creates, so a line must be measured before it
 * is drawn, as RenderLine does. Until a font has loaded, the browser answers with a fallback, so
 * results can change when registered() goes up.
 */
#include "platform/web/WebFonts.h"

#include <emscripten.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/Log.h"
#include "platform/TextMetrics.h"

namespace dino::platform::web {

namespace {

// The bodies are JavaScript, whose operators clang-format would split.
// clang-format off
// Fonts load asynchronously: each one finished counts, so that text measured with a
// fallback font before it came is measured again.
EM_JS(void, dino_font_add, (const char* family, const uint8_t* bytes, int size), {
    const name = UTF8ToString(family);
    const data = HEAPU8.slice(bytes, bytes + size);
    Module.dinoFontsLoaded = Module.dinoFontsLoaded || 0;
    const face = new FontFace(name, data.buffer);
    document.fonts.add(face);
    face.load().then(
        () => { Module.dinoFontsLoaded++; },
        (err) => { console.error('dinolaps: font ' + name + ' cannot be used: ' + err); });
});

EM_JS(int, dino_fonts_loaded, (), { return Module.dinoFontsLoaded || 0; });

// The line's box is the advance width by the font's ascent plus descent, as a font
// rasteriser measures it.
EM_JS(void, dino_text_measure, (const char* family, int px, const char* text, float* out), {
    if (!Module.dinoTextCanvas) {
        // One canvas serves every measurement and drawing. Each drawn line is read back with
        // getImageData, which willReadFrequently tells the browser to expect.
        Module.dinoTextCanvas = document.createElement('canvas');
        Module.dinoTextContext =
            Module.dinoTextCanvas.getContext('2d', {willReadFrequently : true});
    }
    const ctx = Module.dinoTextContext;
    ctx.font = px + 'px "' + UTF8ToString(family) + '"';
    const m = ctx.measureText(UTF8ToString(text));
    const ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : px * 0.9;
    const descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : px * 0.25;
    HEAPF32[out >> 2] = m.width;
    HEAPF32[(out >> 2) + 1] = ascent + descent;
    HEAPF32[(out >> 2) + 2] = ascent;
});

// Draws the line white into the text canvas and writes its alpha, as ARGB white
// pixels, at out (w x h).
EM_JS(void, dino_text_draw,
      (const char* family, int px, const char* text, int outline, float ascent, int w, int h,
       uint32_t* out),
      {
          const canvas = Module.dinoTextCanvas;
          const ctx = Module.dinoTextContext;
          if (canvas.width < w || canvas.height < h) {
              // The canvas only grows, so shorter lines reuse it. Setting its size resets the
              // context's state, so the font and styles have to be set after this.
              canvas.width = Math.max(canvas.width, w);
              canvas.height = Math.max(canvas.height, h);
          }
          ctx.clearRect(0, 0, w, h);
          ctx.font = px + 'px "' + UTF8ToString(family) + '"';
          ctx.textBaseline = 'alphabetic';
          ctx.fillStyle = '#fff';
          const line = UTF8ToString(text);
          if (outline > 0) {
              ctx.strokeStyle = '#fff';
              ctx.lineJoin = 'round';
              // A stroke is centred on the glyph's edge, so only half its width falls outside: an
              // outline of 2 needs a line width of 4. Drawing the text at an offset of outline
              // keeps the left and top strokes inside the picture.
              ctx.lineWidth = outline * 2;
              ctx.strokeText(line, outline, ascent + outline);
          }
          ctx.fillText(line, outline, ascent + outline);
          const rgba = ctx.getImageData(0, 0, w, h).data;
          const pixels = HEAPU32.subarray(out >> 2, (out >> 2) + w * h);
          for (let i = 0; i < w * h; ++i) pixels[i] = ((rgba[i * 4 + 3] << 24) | 0xffffff) >>> 0;
      });

// clang-format on
}  // namespace

void WebFonts::Register(const std::string& key, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that cannot be opened sets the fail bit and ends here; one that opens but holds
    // nothing is caught below.
    if (!in.good() && !in.eof()) {
        Log::Error("Cannot read font {} for {}", path, key);
        return;
    }
    if (bytes.empty()) {
        Log::Error("Font {} for {} is empty or missing", path, key);
        return;
    }
    const std::string family = "dino-" + key;
    // The page copies the bytes during this call, so the local string may go while the font is
    // still loading.
    dino_font_add(family.c_str(), reinterpret_cast<const uint8_t*>(bytes.data()),
                  static_cast<int>(bytes.size()));
    // Recorded before the font has loaded. After a failed read the key stays out, and Family falls
    // back to "Default".
    families_[key] = family;
}

// Counts a font once when its key is registered and again when it has loaded: three keys with one
// font loaded give 4. A new key matters too, as its text no longer uses "Default".
unsigned WebFonts::registered() const {
    return static_cast<unsigned>(families_.size()) + static_cast<unsigned>(dino_fonts_loaded());
}

const std::string* WebFonts::Family(std::string_view key) const {
    auto it = families_.find(std::string(key));
    if (it == families_.end()) it = families_.find("Default");
    return it == families_.end() ? nullptr : &it->second;
}

Vec2 WebFonts::Measure(std::string_view key, float pixelSize, std::string_view text) {
    const int px = TextPixels(pixelSize);
    const std::string* family = Family(key);
    // With no font at all, guesses half the pixel size per byte of text: 10 bytes at size 20 give
    // 100 by 20.
    if (!family) return {static_cast<float>(text.size()) * pixelSize * 0.5f, pixelSize};
    text_.assign(text);
    float m[3] = {};
    dino_text_measure(family->c_str(), px, text_.c_str(), m);
    return {m[0], m[1]};
}

const Pixels& WebFonts::RenderLine(std::string_view key, int px, std::string_view line,
                                   int outline) {
    // Cleared first, so that an early return does not pass off the previous line, still in the
    // buffer, as this one.
    line_.ok = false;
    const std::string* family = Family(key);
    if (!family) return line_;
    text_.assign(line);
    float m[3] = {};
    dino_text_measure(family->c_str(), px, text_.c_str(), m);
    // Rounded up so that no partial pixel is cut off, plus the outline on both sides: 40.3 by 18.5
    // with an outline of 2 gives 45 by 23.
    const int w = static_cast<int>(std::ceil(m[0])) + 2 * outline;
    const int h = static_cast<int>(std::ceil(m[1])) + 2 * outline;
    if (w <= 0 || h <= 0) return line_;
    line_.width = w;
    line_.height = h;
    line_.argb.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    dino_text_draw(family->c_str(), px, text_.c_str(), outline, m[2], w, h, line_.argb.data());
    line_.ok = true;
    return line_;
}

}  // namespace dino::platform::web

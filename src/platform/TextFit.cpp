/*
 * Fits a text into a box by wrapping it at the asked size, then at smaller ones, and at last by
 * cutting it with an ellipsis. Fit drives the rest and sets the renderer, font and source that the
 * helpers measure with. Lines are byte ranges into the source, and every Wrap overwrites them, so
 * a search by trial must be followed by a Wrap at the chosen size before Join builds the text.
 */
#include "platform/TextFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/IRenderer.h"
#include "platform/TextMetrics.h"

namespace dino::platform {
namespace {

// The code point at byte i and its length; a stray byte counts as one character.
char32_t Decode(std::string_view s, size_t i, size_t& length) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    // The lead byte's high bits give the length; a continuation byte or an invalid lead counts as
    // 1.
    const size_t n = b < 0x80           ? 1
                     : (b >> 5) == 0x6  ? 2
                     : (b >> 4) == 0xE  ? 3
                     : (b >> 3) == 0x1E ? 4
                                        : 1;
    if (n == 1 || i + n > s.size()) {
        length = 1;
        return b;
    }
    // Keeps the lead byte's payload bits: for two bytes the mask is 0x7F >> 2 = 0x1F, so C3 A9
    // gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t cp = b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        // A broken sequence uses up only its first byte, so decoding goes on with the byte after
        // it.
        if ((byte(i + k) & 0xC0) != 0x80) {
            length = 1;
            return b;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    length = n;
    return cp;
}

// The start of the code point that ends at byte i.
size_t PreviousStart(std::string_view s, size_t i) {
    // i must be above zero. The search goes back four bytes at most, the longest UTF-8 sequence,
    // even through a run of stray continuation bytes.
    size_t k = i - 1;
    while (k > 0 && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80 && i - k < 4) --k;
    return k;
}

// Characters that may be split from a neighbour without a space: ideographs, kana, Hangul
// syllables and full-width forms among them.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing punctuation and small kana stay with the character before them.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view Closing =
        U"!),.:;?%]}\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u30FC\u30FB"
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E"
        U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE"
        U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF5D";
    return Closing.find(c) != std::u32string_view::npos;
}

// Opening brackets stay with the character after them.
bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view Opening =
        U"([{\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF5B";
    return Opening.find(c) != std::u32string_view::npos;
}

}  // namespace

bool TextFit::MayBreakBetween(char32_t a, char32_t b) {
    // These bans come first and so override the CJK rule below. With no break before a space,
    // spaces stay at the end of the line, where Wrap trims them: "ab cd" can break only before the
    // c.
    if (b == ' ' || NoBreakBefore(b) || NoBreakAfter(a)) return false;
    return a == ' ' || IsCjk(a) || IsCjk(b);
}

float TextFit::Width(int px, std::string_view s) {
    return s.empty() ? 0.0f : renderer_->MeasureText(font_, static_cast<float>(px), s).x;
}

// Fills lines_ even when the text does not fit; the result tells whether it does, in width and in
// height.
bool TextFit::Wrap(int px, float maxWidth, float maxHeight) {
    lines_.clear();
    brokeInWord_ = false;
    bool fits = true;
    const std::string_view s = source_;
    const auto trimEnd = [&](size_t begin, size_t end) {
        while (end > begin && s[end - 1] == ' ') --end;
        return end;
    };
    const auto fitsWidth = [&](size_t begin, size_t end) {
        // Trailing spaces are left out, so a space at the edge never pushes a word to the next
        // line.
        return Width(px, s.substr(begin, trimEnd(begin, end) - begin)) <= maxWidth;
    };
    // The bound includes the size, so that "a\n" gives a second, empty line and an empty paragraph
    // keeps its line.
    for (size_t paragraph = 0; paragraph <= s.size();) {
        size_t end = s.find('\n', paragraph);
        if (end == std::string_view::npos) end = s.size();
        size_t start = paragraph;
        // Each turn ends one line: the rest when it fits, else up to the last break that fits.
        while (true) {
            if (fitsWidth(start, end)) {
                lines_.push_back({start, trimEnd(start, end)});
                break;
            }
            // fit equal to start means that no break has been found yet.
            size_t fit = start;
            size_t length = 0;
            char32_t before = Decode(s, start, length);
            for (size_t k = start + length; k < end; k += length) {
                const char32_t at = Decode(s, k, length);
                if (MayBreakBetween(before, at)) {
                    // Later breaks only make the line longer, so the search ends at the first one
                    // that is too wide.
                    if (!fitsWidth(start, k)) break;
                    fit = k;
                }
                before = at;
            }
            if (fit == start) {
                // No break fits: the first word is wider than the box, so it breaks where it must.
                brokeInWord_ = true;
                // At least one character is taken whatever its width, so that every turn moves
                // forward.
                size_t first = 0;
                Decode(s, start, first);
                fit = start + first;
                for (size_t k = fit; k < end; k += length) {
                    Decode(s, k, length);
                    if (Width(px, s.substr(start, k + length - start)) > maxWidth) break;
                    fit = k + length;
                }
                // Only a single character wider than the box gets here; no wrapping can help, so
                // the size fails.
                if (Width(px, s.substr(start, fit - start)) > maxWidth) fits = false;
            }
            lines_.push_back({start, trimEnd(start, fit)});
            // The skipped spaces belong to no line, which leaves a gap between one line's end and
            // the next one's begin.
            start = fit;
            while (start < end && s[start] == ' ') ++start;
            if (start >= end) break;
        }
        paragraph = end + 1;
    }
    // One pixel of tolerance on the height; Cut allows the same when it counts the lines that have
    // room.
    return fits && static_cast<float>(lines_.size()) * LineHeight(px) <= maxHeight + 1;
}

bool TextFit::EndsPhrase(char32_t c) {
    static constexpr std::u32string_view Marks = U"\u3001\u3002\uFF01\uFF0C\uFF1A\uFF1B\uFF1F";
    return Marks.find(c) != std::u32string_view::npos;
}

// Moves a break back to just after a phrase mark, so that up to three stranded characters join the
// next line: a line ending in a mark and then two characters hands those two on. The number of
// lines stays the same.
void TextFit::BreakAtPhrases(int px, float maxWidth) {
    constexpr int LookBack = 4;  // characters
    for (size_t i = 0; i + 1 < lines_.size(); ++i) {
        Line& line = lines_[i];
        Line& next = lines_[i + 1];
        if (next.begin != line.end) continue;  // a space or a paragraph between them
        size_t at = line.end;
        for (int k = 0; k < LookBack && at > line.begin; ++k) {
            const size_t start = PreviousStart(source_, at);
            size_t length = 0;
            if (EndsPhrase(Decode(source_, start, length)) && at != line.end) {
                // Measured against the full width, not the narrower one Balance chose, since the
                // next line grows.
                if (Width(px, source_.substr(at, next.end - at)) <= maxWidth)
                    line.end = next.begin = at;
                break;
            }
            at = start;
        }
    }
}

// Evens out the line lengths. Expects lines_ to come from a Wrap at this size and width that
// fitted.
void TextFit::Balance(int px, float maxWidth, float maxHeight) {
    const size_t lines = lines_.size();
    if (lines < 2) return;
    // Saved because each trial Wrap overwrites the member.
    const bool brokeInWord = brokeInWord_;
    // Narrower widths give as many lines or more: the narrowest that keeps the count, to a
    // pixel, without breaking a word that did not have to break.
    const auto keeps = [&](float width) {
        return Wrap(px, width, maxHeight) && lines_.size() == lines &&
               (brokeInWord || !brokeInWord_);
    };
    // high is always a width that works, starting with the caller's. Two lines in 300 pixels are
    // searched between 100 and 300, with 200 tried first.
    float low = maxWidth / static_cast<float>(lines + 1), high = maxWidth;
    while (high - low > 1) {
        const float mid = (low + high) / 2;
        if (keeps(mid))
            high = mid;
        else
            low = mid;
    }
    // The last trial may have been a width that failed, so the lines are made again at the one
    // that works.
    Wrap(px, high, maxHeight);
    BreakAtPhrases(px, maxWidth);
}

void TextFit::Cut(int px, float maxWidth, float maxHeight) {
    Wrap(px, maxWidth, maxHeight);
    // At least one line is kept, even in a box lower than a line. A height of 50 with lines of 20
    // has room for floor(51 / 20) = 2.
    const auto room =
        static_cast<size_t>(std::max(1.0f, std::floor((maxHeight + 1) / LineHeight(px))));
    if (lines_.size() <= room) return;
    lines_.resize(room);
    cut_ = true;
    Line& last = lines_.back();
    const auto withEllipsis = [&] {
        probe_.assign(source_.substr(last.begin, last.end - last.begin));
        probe_.append(Ellipsis);
        return Width(px, probe_);
    };
    // Drops one character at a time, and the spaces before it, until the ellipsis fits too; a very
    // narrow box may keep only the ellipsis.
    while (last.end > last.begin && withEllipsis() > maxWidth) {
        last.end = PreviousStart(source_, last.end);
        while (last.end > last.begin && source_[last.end - 1] == ' ') --last.end;
    }
}

void TextFit::Join() {
    text_.clear();
    for (const Line& line : lines_) {
        if (&line != &lines_.front()) text_.push_back('\n');
        text_.append(source_.substr(line.begin, line.end - line.begin));
    }
    // Goes onto the last line, where Cut has made room for it.
    if (cut_) text_.append(Ellipsis);
}

// The text and font must outlive the call, as the helpers read them through views.
void TextFit::Fit(IRenderer& renderer, std::string_view font, float pixelSize, float smallestPixels,
                  std::string_view text, Vec2 box, bool outlined) {
    renderer_ = &renderer;
    font_ = font;
    source_ = text;
    shrunk_ = cut_ = false;
    pixelSize_ = pixelSize;
    // With nothing to fit or no box to fit it in, the text passes unchanged at the asked size.
    if (text.empty() || box.x <= 0 || box.y <= 0) {
        text_.assign(text);
        return;
    }
    // The outline takes room on both sides and depends on the size, so the width is worked out
    // anew for each one: an outline of 3 leaves 194 of 200.
    const auto maxWidth = [&](int px) {
        return box.x - (outlined ? 2.0f * static_cast<float>(OutlinePixels(px)) : 0.0f);
    };
    const int asked = TextPixels(pixelSize);
    if (Wrap(asked, maxWidth(asked), box.y)) {
        Balance(asked, maxWidth(asked), box.y);
        Join();
        return;
    }
    shrunk_ = true;
    const int byShare = std::max(
        SmallestPixels, static_cast<int>(std::lround(static_cast<float>(asked) * SmallestShare)));
    // The caller's limit wins when it is positive. The minimum never exceeds the asked size, so a
    // small text is not enlarged.
    const int smallest = std::min(asked, smallestPixels > 0 ? TextPixels(smallestPixels) : byShare);
    // The largest size from low to high at which the text fits on at most lines lines.
    const auto largest = [&](int low, int high, size_t lines) {
        // Zero means that no size fits. The halving relies on a smaller size fitting wherever a
        // larger one does.
        int found = 0;
        while (low <= high) {
            const int mid = (low + high) / 2;
            if (Wrap(mid, maxWidth(mid), box.y) && lines_.size() <= lines) {
                found = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        return found;
    };
    // The asked size has already failed. When it is also the smallest, the range is empty and the
    // text is cut.
    int best = largest(smallest, asked - 1, std::numeric_limits<size_t>::max());
    if (best > 0) {
        // A line fewer reads better than a slightly larger size ("Watch / an ad: x2").
        Wrap(best, maxWidth(best), box.y);
        if (const size_t lines = lines_.size(); lines > 1)
            if (const int fewer =
                    largest(std::max(smallest, static_cast<int>(std::ceil(static_cast<float>(best) *
                                                                          FewerLinesShare))),
                            best - 1, lines - 1);
                fewer > 0)
                best = fewer;
        // The search leaves the lines of its last trial, which need not be the best size, and
        // Balance takes its line count from them.
        Wrap(best, maxWidth(best), box.y);
        Balance(best, maxWidth(best), box.y);
    } else {
        best = smallest;
        Cut(best, maxWidth(best), box.y);
    }
    pixelSize_ = static_cast<float>(best);
    Join();
}

}  // namespace dino::platform

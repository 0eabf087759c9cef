/*
 * Reads the canvas size and optional pivot from an SVG's root tag without a full XML parse. Parse
 * has RootTag cut out the attribute text, Attribute find a value in it, and Numbers turn that
 * value into floats. The pieces passed between them are views into the caller's text, so nothing
 * is copied until an error message is built.
 */
#include "assets/SvgHeader.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace dino {
namespace {

bool IsSpace(char c) {
    // The cast matters because isspace is undefined for negative values, which bytes of non-ASCII
    // text can be where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The root element's start tag, "<svg ...>", skipping the prolog and comments.
std::optional<std::string_view> RootTag(std::string_view svg) {
    size_t at = 0;
    while ((at = svg.find('<', at)) != std::string_view::npos) {
        std::string_view rest = svg.substr(at);
        // Comments are tested before other "<!" constructs because they may contain '>' and end
        // only at "-->".
        if (rest.starts_with("<!--")) {
            size_t end = svg.find("-->", at);
            if (end == std::string_view::npos) return std::nullopt;
            at = end + 3;
        } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
            size_t end = svg.find('>', at);
            if (end == std::string_view::npos) return std::nullopt;
            at = end + 1;
        } else {
            // The character after "<svg" must end the name, so "<svgx>" is refused; the size test
            // keeps rest[4] in range. Any other first element also means no root.
            if (!rest.starts_with("<svg") || rest.size() < 5 ||
                !(IsSpace(rest[4]) || rest[4] == '>'))
                return std::nullopt;
            size_t end = rest.find('>');
            if (end == std::string_view::npos) return std::nullopt;
            return rest.substr(4, end - 4);
        }
    }
    return std::nullopt;
}

// The value of name="..." (or '...') among the tag's attributes.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while (at < tag.size()) {
        while (at < tag.size() && IsSpace(tag[at])) ++at;
        size_t nameStart = at;
        while (at < tag.size() && tag[at] != '=' && !IsSpace(tag[at])) ++at;
        std::string_view attr = tag.substr(nameStart, at - nameStart);
        while (at < tag.size() && IsSpace(tag[at])) ++at;
        // A word without '=', such as the '/' of a self-closing tag, is passed over.
        if (at >= tag.size() || tag[at] != '=') {
            if (attr.empty()) ++at;
            continue;
        }
        ++at;
        while (at < tag.size() && IsSpace(tag[at])) ++at;
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return std::nullopt;
        char quote = tag[at++];
        size_t end = tag.find(quote, at);
        if (end == std::string_view::npos) return std::nullopt;
        // Names are compared whole, and values are jumped over, so a name that appears inside
        // another attribute's value does not match.
        if (attr == name) return tag.substr(at, end - at);
        at = end + 1;
    }
    return std::nullopt;
}

// Exactly count numbers separated by blanks and/or commas.
bool Numbers(std::string_view text, float* out, int count) {
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < count; ++i) {
        while (p < end && (IsSpace(*p) || *p == ',')) ++p;
        auto [next, ec] = std::from_chars(p, end, out[i]);
        // ec is tested first: on failure from_chars leaves out[i] unwritten, and Parse passes
        // uninitialised arrays. from_chars also accepts "inf" and "nan", which isfinite refuses.
        if (ec != std::errc() || !std::isfinite(out[i])) return false;
        p = next;
    }
    while (p < end && (IsSpace(*p) || *p == ',')) ++p;
    // Leftover text fails the read, so "10 20px" is not two numbers.
    return p == end;
}

}  // namespace

std::optional<SvgHeader> SvgHeader::Parse(std::string_view svg, std::string& error) {
    auto tag = RootTag(svg);
    if (!tag) {
        error = "no <svg> root element";
        return std::nullopt;
    }
    auto viewBox = Attribute(*tag, "viewBox");
    if (!viewBox) {
        error = "the <svg> root element has no viewBox";
        return std::nullopt;
    }
    float box[4];
    if (!Numbers(*viewBox, box, 4) || box[2] <= 0 || box[3] <= 0) {
        error = fmt::format("viewBox \"{}\" is not four numbers with a positive size", *viewBox);
        return std::nullopt;
    }
    SvgHeader header{{box[2], box[3]}, std::nullopt};
    // No data-pivot leaves the choice to the atlas, but a malformed one fails the whole header.
    // With viewBox "0 0 200 400", the pivot "100 400" becomes (0.5, 0), the middle of the bottom
    // edge. The size check above keeps the divisions from dividing by zero.
    if (auto pivot = Attribute(*tag, "data-pivot")) {
        float p[2];
        if (!Numbers(*pivot, p, 2)) {
            error = fmt::format("data-pivot \"{}\" is not two numbers", *pivot);
            return std::nullopt;
        }
        // Canvas units from the top left -> fraction from the lower left.
        header.pivot = platform::Vec2{(p[0] - box[0]) / box[2], 1.0f - (p[1] - box[1]) / box[3]};
    }
    return header;
}

}  // namespace dino

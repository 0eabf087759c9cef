#pragma once
// The game scene's screens as a scene editor would hold them: the main canvas with
// its six areas and the popup root. The small helpers build one UI element each and
// are shared with the popup templates.
#include <string>
#include <string_view>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/RectTransform.h"

namespace dino::platform {
class Animator;
class Button;
class RichText;
}  // namespace dino::platform

namespace dino {

class CanvasMain;
class PlaceGroup;
class SellGroup;

class GameTitle;
class UIStation;

namespace ui {

// Cream, text brown and the dark outline of every label.
inline constexpr platform::Color TextBrown = platform::Color::Bytes(92, 58, 32);
inline constexpr platform::Color Outline = platform::Color::Bytes(60, 36, 20);

// The least a label shrinks to, by kind, in units of the 1080-wide layout: on a 540-wide
// screen 16 px for a button's label, 15.5 px for any other text, 22 px for a title (the
// phone page shows that screen at 390 CSS pixels: 11 of them for the least text). A text
// that does not fit at its least size is cut with an ellipsis; a shipped one never is.
inline constexpr float SmallestButtonText = 32;
inline constexpr float SmallestCaption = 31;
inline constexpr float SmallestTitle = 44;

platform::GameObject& Element(std::string_view name, platform::Transform& parent);
platform::RectTransform& Rect(platform::GameObject& o);
// An element anchored at one point of its parent.
platform::GameObject& Placed(std::string_view name, platform::Transform& parent,
                             platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size);
platform::GameObject& Stretched(std::string_view name, platform::Transform& parent);
// A picture of the scene sprites ("ui/Panel"); a plain fill when the sprite is missing.
platform::Image& AddImage(platform::GameObject& o, std::string_view sprite, bool raycast = false);
// A plain text of the least size of a caption.
platform::Text& AddText(platform::GameObject& o, float size,
                        platform::Color color = platform::Color::White(), bool outline = true);
// A plain label whose text id is looked up when it starts.
platform::Text& AddLabel(platform::GameObject& o, std::string_view textId, float size,
                         platform::Color color = platform::Color::White(), bool outline = true);
// A rich label with the coin as sprite 0, in the rich-text font.
platform::RichText& AddRichText(platform::GameObject& o, float size);
// The smallest touch target, in reference units: 44 points of a phone whose 1080 units
// span 360 points, so a finger finds every button on every screen the game lays out.
inline constexpr platform::Vec2 FingerSize{132, 132};
// A button whose picture is pressed wherever a finger of FingerSize around it lands.
platform::Button& AddButton(platform::GameObject& o, std::string_view sprite);
// Makes a small element a finger-sized target (its picture keeps its size).
void FingerTarget(platform::Graphic& graphic);
// An animator with the clips that addClips gives, playing state.
platform::Animator& AddAnimator(platform::GameObject& o, void (*addClips)(platform::Animator&),
                                const char* state);
// The game's logo, width wide: the emblem with the title written on its banner.
GameTitle& Logo(platform::Transform& parent, const platform::Sprite* emblem, platform::Vec2 anchor,
                platform::Vec2 position, float width);

}  // namespace ui

// Builds the main canvas and the popup root and registers the popup templates; the
// buttons are handed the board they wait for and the sell area they open.
CanvasMain& BuildUi(const PlaceGroup& board, SellGroup& sell);

}  // namespace dino

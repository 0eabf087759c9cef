#pragma once
// What the player can touch and read on the UI right now, measured on the screen: every
// element a press would reach, with the rectangle it is found in, and every shown
// text with the pixel size it is drawn at. Tests check them against a finger's and an
// eye's smallest sizes; the browser build hands them to its page.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace dino::platform {

class Engine;
class GameObject;

struct UiTarget {
    GameObject* object;  // the element that takes the press
    Rect hit;            // screen pixels, cut to what its list shows
    Rect box;            // screen pixels: the graphic's own rectangle
    bool cut;            // partly scrolled out of its list
};

struct UiTextSize {
    GameObject* object;
    Rect box;      // screen pixels
    float pixels;  // the drawn size: the font's, or less where the text shrank to fit
};

struct UiReport {
    std::vector<UiTarget> targets;
    std::vector<UiTextSize> texts;
};

// Lays the UI out for the current screen and measures it. A target counts only where a
// press at the middle of its rectangle reaches it (nothing covers it there).
UiReport MeasureUi(Engine& engine);

// The object's name with its parents' up to its canvas: "PopupQuit/Group/ButtonQuit".
std::string UiPath(const GameObject& object);

// The report as JSON for a page: {"screen":[w,h],"targets":[{"path","x","y","w","h","cut",
// "box":[x,y,w,h]}],
// "texts":[{"path","text","px","x","y","w","h"}]}.
std::string UiReportJson(Engine& engine);

}  // namespace dino::platform

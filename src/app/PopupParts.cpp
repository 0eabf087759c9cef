#include "app/PopupParts.h"

#include <algorithm>

#include "app/UiBuilder.h"
#include "platform/ui/Button.h"

namespace dino::ui {

using namespace platform;

GameObject& PopupRoot(const char* name, Transform* parent, float dim) {
    GameObject& root = ui::Element(name, *parent);
    ui::Rect(root).Stretch();
    ui::AddImage(root, "", true).SetColor({0, 0, 0, dim});
    return root;
}

GameObject& Panel(Transform& parent, const char* sprite, Vec2 size, Vec2 position) {
    GameObject& panel = ui::Placed("Group", parent, {0.5f, 0.5f}, position, size);
    ui::AddImage(panel, sprite, true).SetPreserveAspect(false);
    return panel;
}

GameObject& Header(Transform& panel, const char* textId, float y) {
    GameObject& header = ui::Placed("Header", panel, {0.5f, 1}, {0, y}, {700, 160});
    ui::AddImage(header, "ui/Panel_Header");
    // Inside the ribbon's band, clear of its rounded ends.
    ui::AddLabel(ui::Placed("Title", header.transform(), {0.5f, 0.5f}, {0, 10}, {500, 84}), textId,
                 60)
        .SetSmallestSize(ui::SmallestTitle);
    return header;
}

Button& CloseButton(Transform& panel) {
    GameObject& x = ui::Placed("ButtonX", panel, {1, 1}, {-40, -40}, {110, 110});
    return ui::AddButton(x, "ui/Button_Close");
}

Button& WideButton(Transform& parent, const char* name, const char* sprite, const char* textId,
                   Vec2 position, Vec2 size) {
    GameObject& o = ui::Placed(name, parent, {0.5f, 0.5f}, position, size);
    Button& b = ui::AddButton(o, sprite);
    // On the picture, which keeps its proportions inside the button's rectangle, with room
    // for two lines of the least size: a long label wraps before it shrinks below it.
    float drawn = size.x;
    if (const Sprite* s = o.GetComponent<Image>()->sprite(); s && s->source.h > 0)
        drawn = std::min(size.x, size.y * s->source.w / s->source.h);
    GameObject& label =
        ui::Placed("Label", o.transform(), {0.5f, 0.5f}, {0, 6}, {drawn - 60, size.y - 56});
    // A picture as wide as the button keeps its label's margins when the button is resized.
    if (drawn >= size.x) label.GetComponent<RectTransform>()->Stretch(30, 34, 30, 22);
    ui::AddLabel(label, textId, 48).SetSmallestSize(ui::SmallestButtonText);
    return b;
}

Text& Body(Transform& panel, const char* textId, Vec2 position, Vec2 size) {
    return ui::AddLabel(ui::Placed("Info", panel, {0.5f, 0.5f}, position, size), textId, 46,
                        ui::TextBrown, false);
}

}  // namespace dino::ui

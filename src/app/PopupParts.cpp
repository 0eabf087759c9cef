#include "app/PopupParts.h"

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
    ui::AddLabel(ui::Placed("Title", header.transform(), {0.5f, 0.5f}, {0, 8}, {600, 90}), textId,
                 60);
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
    ui::AddLabel(ui::Placed("Label", o.transform(), {0.5f, 0.5f}, {0, 6}, {size.x - 40, 70}),
                 textId, 48);
    return b;
}

Text& Body(Transform& panel, const char* textId, Vec2 position, Vec2 size) {
    return ui::AddLabel(ui::Placed("Info", panel, {0.5f, 0.5f}, position, size), textId, 46,
                        ui::TextBrown, false);
}

}  // namespace dino::ui

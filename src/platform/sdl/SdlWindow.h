#pragma once
// The game's resizable desktop window, whichever renderer draws into it. The game
// always sees its portrait play field; a window of another shape (resized,
// fullscreen) shows it scaled to fit, with bars. The window remembers when its
// picture was lost (uncovered, resized) so that the next frame is drawn even if
// nothing in the game changed.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/sdl/WindowPlacement.h"

struct SDL_Window;
union SDL_Event;

namespace dino::platform::sdl {

class SdlWindow {
public:
    // Opens at the size of the play field; null (with a log line) without a display.
    static std::unique_ptr<SdlWindow> Open(int fieldWidth, int fieldHeight, const char* title);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    int fieldWidth() const { return fieldWidth_; }
    int fieldHeight() const { return fieldHeight_; }

    // Where the field lies in the window's pixels now; empty while the window has no area.
    Rect FieldInWindow() const;
    // The field scaled to fit a window of the given pixels, centred; empty when either is.
    static Rect Letterbox(int windowWidth, int windowHeight, int fieldWidth, int fieldHeight);
    // A mouse position from an event of this window, in field pixels. Renderers that
    // scale the field themselves (SDL's logical size) leave the positions as they come.
    void SetMapsPointer(bool maps) { mapsPointer_ = maps; }
    static Vec2 PointerToField(uint32_t windowId, int x, int y);

    // True once after the window's picture was lost.
    bool TakePictureLost();

    // The size a window of the player's choosing had, even while it is fullscreen.
    WindowPlacement Placement() const;
    void Place(const WindowPlacement& placement);
    void ToggleFullscreen();

private:
    SdlWindow() = default;
    static int Watch(void* self, SDL_Event* event);

    SDL_Window* window_ = nullptr;
    int fieldWidth_ = 0, fieldHeight_ = 0;
    int windowedWidth_ = 0, windowedHeight_ = 0;  // before going fullscreen
    bool mapsPointer_ = false;
    bool pictureLost_ = true;
};

// A message in a small window of its own that waits for the player's OK; false when
// there is no display to show it on.
bool ShowMessageWindow(const char* title, const std::string& text);

}  // namespace dino::platform::sdl

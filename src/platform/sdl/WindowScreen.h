#pragma once
// Opens the game's window with the renderer that suits the machine: the graphics
// card's where there is a real one; otherwise the game's own software canvas, as
// OpenGL rasterised on the processor costs a whole core to draw the same frames.
#include <memory>

#include "platform/IRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace dino::platform::sdl {

enum class RendererChoice { Automatic, Software, Accelerated };

struct WindowScreen {
    std::unique_ptr<IRenderer> renderer;  // null without a display
    SdlWindow* window = nullptr;          // owned by the renderer
};

WindowScreen OpenWindowScreen(int width, int height, const char* title, RendererChoice choice);

}  // namespace dino::platform::sdl

#include "platform/sdl/WindowScreen.h"

#include <filesystem>
#include <system_error>

#include "platform/Log.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace dino::platform::sdl {
namespace {

// Without a device node for a graphics card, OpenGL can only rasterise on the processor;
// looking costs nothing, while asking OpenGL itself costs a sixth of a second.
bool MayHaveGraphicsCard() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return std::filesystem::exists("/dev/nvidia0", error);
}

}  // namespace

WindowScreen OpenWindowScreen(int width, int height, const char* title, RendererChoice choice) {
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(width, height, title);
    if (!window) return {};
    const bool tryCard = choice == RendererChoice::Accelerated ||
                         (choice == RendererChoice::Automatic && MayHaveGraphicsCard());
    if (tryCard) {
        if (auto accelerated = SdlRenderer::Create(window, choice == RendererChoice::Accelerated)) {
            SdlWindow* w = &accelerated->window();
            Log::Info("Drawing on the graphics card");
            return {std::move(accelerated), w};
        }
        if (choice == RendererChoice::Accelerated)
            Log::Warning("No accelerated renderer could be had; drawing in software");
    }
    auto software = SoftwareRenderer::CreateWindowed(std::move(window));
    SdlWindow* w = software->window();
    Log::Info("Drawing with the software canvas");
    return {std::move(software), w};
}

}  // namespace dino::platform::sdl

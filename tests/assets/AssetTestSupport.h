#pragma once
// An engine with a null renderer and a ResourceStation over a chosen asset root: the
// small test catalogue by default, or a temporary copy with some files changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "assets/ResourceStation.h"
#include "core/Singleton.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NullRenderer.h"

namespace dino::test {

inline std::filesystem::path FixtureCatalogue() {
    return std::filesystem::path(DINO_TEST_FIXTURES) / "catalogue";
}

// A throw-away asset root, removed with the object.
class TempCatalogue {
public:
    // Starts as a copy of the test catalogue, or empty.
    explicit TempCatalogue(bool copyFixture = true) {
        static int serial = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("dino-assets-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(root_);
        if (copyFixture)
            std::filesystem::copy(FixtureCatalogue(), root_,
                                  std::filesystem::copy_options::recursive);
    }
    ~TempCatalogue() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Write(const std::string& relative, const std::string& text) const {
        auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string root() const { return root_.string(); }

private:
    std::filesystem::path root_;
};

// Marks the objects the test factories build.
class TestMarker : public platform::Behaviour {};

class AssetFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(platform::Vec2{1080, 1920}); }
    void TearDown() override {
        engine.reset();
        SingletonRegistry::ResetAll();
        platform::Log::StopCapture();
        platform::Log::SetQuiet(false);
    }
    // A fresh engine with a screen of that size, over the test catalogue; the desktop's
    // clock stands still unless another desktop is given.
    void Start(platform::Vec2 screen, std::unique_ptr<platform::IPlatform> os =
                                          std::make_unique<platform::ScriptedPlatform>()) {
        engine.reset();
        SingletonRegistry::ResetAll();
        platform::Log::StartCapture();
        platform::Log::SetQuiet(true);
        auto null = std::make_unique<platform::NullRenderer>(screen);
        renderer = null.get();
        engine = std::make_unique<platform::Engine>(std::move(null), std::move(os));
        UseRoot(FixtureCatalogue().string());
    }
    void UseRoot(const std::string& root) {
        ResourceStation::SetInstance(std::make_unique<ResourceStation>(root));
    }
    ResourceStation& station() { return ResourceStation::Instance(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
    }
    // A template whose instances carry a TestMarker; counts how often it ran.
    void RegisterCounted(Bundle bundle, const std::string& name) {
        station().RegisterTemplate(
            bundle, name, [this, name](platform::Transform* parent) -> platform::GameObject& {
                ++built;
                auto& go = platform::GameObject::Create(name, parent);
                go.AddComponent<TestMarker>();
                return go;
            });
    }
    // Textures the renderer has made so far (the null renderer numbers them from 1).
    int TextureCount() const {
        int n = 0;
        while (renderer->TextureSize(static_cast<platform::TextureId>(n + 1)).x > 0) ++n;
        return n;
    }

    std::unique_ptr<platform::Engine> engine;
    platform::NullRenderer* renderer = nullptr;
    int built = 0;
};

}  // namespace dino::test

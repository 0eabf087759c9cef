#pragma once
// A bare engine (no game) for tests of the engine layer: null renderer,
// scripted input, fixed 1/60 s frames, log capture, clean singletons.
#include <gtest/gtest.h>

#include <memory>

#include "core/Singleton.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NullRenderer.h"
#include "platform/Random.h"

namespace dino::test {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        platform::Log::StartCapture();
        platform::Log::SetQuiet(true);
        platform::Random::InitState(1234);
        auto os = std::make_unique<platform::ScriptedPlatform>();
        input = os.get();
        engine = std::make_unique<platform::Engine>(std::make_unique<platform::NullRenderer>(),
                                                    std::move(os));
    }
    void TearDown() override {
        engine.reset();
        SingletonRegistry::ResetAll();
        platform::Log::StopCapture();
        platform::Log::SetQuiet(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
    }

    std::unique_ptr<platform::Engine> engine;
    platform::ScriptedPlatform* input = nullptr;
};

}  // namespace dino::test

#pragma once
// Frame time, read by game code; advanced only by the engine.
#include <cstdint>

namespace dino::platform {

class Time {
public:
    static float deltaTime() { return S().delta * S().timeScale; }
    static float unscaledDeltaTime() { return S().delta; }
    static float fixedDeltaTime() { return FixedStep; }
    static double time() { return S().time; }
    // Seconds of the platform's clock since the engine started: a stall counts whole,
    // where the frame's delta is capped.
    static double realtimeSinceStartup() { return S().realtime; }
    static int64_t frameCount() { return S().frame; }
    static int targetFrameRate() { return S().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

    static constexpr float FixedStep = 0.02f;

    // Engine only.
    static void BeginFrame(float delta, double realSeconds) {
        S().delta = delta;
        S().time += static_cast<double>(delta) * S().timeScale;
        S().realtime += realSeconds;
        ++S().frame;
    }
    static void Reset() { S() = State{}; }

private:
    struct State {
        float delta = 0;
        float timeScale = 1;
        double time = 0;
        double realtime = 0;
        int64_t frame = 0;
        int targetFrameRate = 60;
    };
    static State& S() {
        static State state;
        return state;
    }
};

}  // namespace dino::platform

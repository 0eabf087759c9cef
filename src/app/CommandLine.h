#pragma once
// The options of the dinolaps command line. Everything that is not exactly an
// option or a value it can mean is a usage error: a number out of its range, a
// number with anything after it, an option whose value is missing.
#include <span>
#include <string>

#include "app/GameApp.h"
#include "platform/sdl/WindowScreen.h"

namespace dino {

struct CommandLine {
    GameOptions game;
    int width = 540, height = 960;
    bool windowGiven = false;  // --window: this size, not the remembered one
    std::string assets;        // --assets: the game's data folder
    bool headless = false;
    platform::sdl::RendererChoice renderer = platform::sdl::RendererChoice::Automatic;
    long frames = -1;  // -1: until the window closes (headless: 120)
    std::string screenshot;
    bool exitWhenInteractive = false;  // print the start-up time, then quit
    bool autoplay = false;
    bool simulate = false;  // the rules alone, no scene: --hours, --seed, --report
    bool realtime = false;
    double hours = 1;
    double restartEvery = 0;
    std::string report;
    std::string trace;  // --trace: autoplay's money, frame by frame
    bool help = false;
    bool version = false;

    // Ranges of the numbers.
    static constexpr long MaxFrames = 1'000'000'000;  // about 190 days at 60 frames a second
    static constexpr double MaxHours = 10'000;
    static constexpr double MaxRestartMinutes = MaxHours * 60;

    static const char* const Usage;

    // The arguments after the program's name. False with the message for stderr.
    bool Parse(std::span<const char* const> args, std::string& error);
};

}  // namespace dino

/*
 * Turns the program's arguments into settings, or into one error message. Parse walks the
 * arguments once from left to right, matching options exactly and letting a repeated option
 * overwrite its earlier value, and then checks which options go together, so their order does not
 * matter for that. The small readers before it return nothing for text that is malformed or out of
 * range, and Parse words the error. It stops at the first problem, and what was set before that
 * stays set.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace dino {

// Kept by hand: an option added to Parse has to be added here as well. In this raw string a
// closing parenthesis directly followed by a double quote would end the text.
const char* const CommandLine::Usage = R"(dinolaps - a portrait idle merge game

  dinolaps                          play in a window (portrait 540x960, or as big as last time)
  dinolaps --window 1080x2340       another phone shape, in a window of that size
  dinolaps --headless --frames N --screenshot out.png
                                    run N frames without a window, save the last one
  dinolaps --headless --autoplay --hours H [--report FILE]
                                    a bot plays H game-hours as fast as it can
  dinolaps --autoplay --realtime    the bot plays in a window, at real speed
  dinolaps --simulate --hours H [--report FILE]
                                    the bot plays H game-hours on the game's rules alone,
                                    without the scene: a game-hour in milliseconds
    --restart-every M               autoplay saves, quits and starts again every M game-minutes
    --trace FILE                    autoplay writes "real-seconds money" to FILE every frame
  options:
    --data-dir DIR                  keep the saved game in DIR
                                    (default: $XDG_DATA_HOME/dinolaps or ~/.local/share/dinolaps)
    --assets DIR                    read the game's data from DIR
    --lang EN|ZH_TW|ZH_CH|JP        the device language
    --renderer auto|software|accelerated
                                    how the window draws (auto: the graphics card where
                                    there is a real one, else the game's software canvas)
    --seed N                        seed the random numbers
    --file-saves                    keep the saved game in two files instead of the store
    --cheats                        developer aids
    --exit-when-interactive         quit at the first frame the game can be played, printing
                                    "interactive after S s" (S: seconds since the process
                                    started, to 10 ms); scripts/startup-time.sh uses it
    --help                          this text
    --version                       the version
Mouse is the finger, Escape is the Back key, F11 switches fullscreen, F12 saves a screenshot.
)";

namespace {

// The whole text is the number, nothing before or after it, and it fits T.
template <class T>
std::optional<T> Number(std::string_view text) {
    // std::from_chars skips no spaces, takes no plus sign and ignores the locale. "12" gives 12;
    // "12x" stops before the end and is refused, as is empty text. A value too large for T comes
    // back as an error, not cut down, and an unsigned T refuses "-1".
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Both bounds are included.
std::optional<long> Whole(std::string_view text, long low, long high) {
    const auto value = Number<long>(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

// Above 0 and at most high: no NaN, no infinity.
std::optional<double> Positive(std::string_view text, double high) {
    // std::from_chars also reads "inf" and "nan" as doubles, so parsing alone does not keep them
    // out. Zero is refused too, which lets callers use 0 for "not given".
    const auto value = Number<double>(text);
    if (!value || !std::isfinite(*value) || !(*value > 0) || *value > high) return std::nullopt;
    return value;
}

// "1080x2340" is split at the first x into 1080 and 2340. "1080x" fails on its empty second half
// and "1080x2340x1" on "2340x1". Width and height are written when both halves are good, so a
// refused text leaves them as they were.
bool Size(std::string_view text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    const auto w = Whole(text.substr(0, x), 64, 8192);
    const auto h = Whole(text.substr(x + 1), 64, 8192);
    if (!w || !h) return false;
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

}  // namespace

// The arguments come without the program's name: the loop starts at index 0 and would reject it as
// an unknown option.
bool CommandLine::Parse(std::span<const char* const> args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // The next argument, unless there is none or it is an option itself
        // ("--data-dir --headless" forgot the folder).
        auto value = [&]() -> std::optional<std::string_view> {
            // Taking the value moves i on, so the loop does not read it again as an option; call
            // this once per option. A single dash is let through, so "--frames -5" reaches the
            // number check and gets the message about the range.
            if (i + 1 >= args.size()) return std::nullopt;
            const std::string_view next = args[i + 1];
            if (next.empty() || next.starts_with("--") || next == "-h") return std::nullopt;
            ++i;
            return next;
        };
        // Returns false so that a branch can set the message and leave Parse in one statement.
        auto missing = [&] {
            error = fmt::format("{} needs a value", arg);
            return false;
        };
        // Help and version end the parsing at once, skipping later arguments and the checks after
        // the loop. "--help --frames x" therefore succeeds, while "--frames x --help" fails at the
        // x.
        if (arg == "--help" || arg == "-h") {
            help = true;
            return true;
        } else if (arg == "--version") {
            version = true;
            return true;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--file-saves") {
            game.fileSaves = true;
        } else if (arg == "--cheats") {
            game.debugCheats = true;
        } else if (arg == "--exit-when-interactive") {
            exitWhenInteractive = true;
        } else if (arg == "--autoplay") {
            autoplay = true;
        } else if (arg == "--simulate") {
            simulate = true;
        } else if (arg == "--realtime") {
            realtime = true;
        } else if (arg == "--window") {
            const auto v = value();
            if (!v) return missing();
            if (!Size(*v, width, height)) {
                error = "--window wants WIDTHxHEIGHT from 64 to 8192, like 1080x2340";
                return false;
            }
            // Records that the size came from the user, which width and height alone cannot tell.
            windowGiven = true;
        } else if (arg == "--frames") {
            const auto v = value();
            if (!v) return missing();
            // 0 is a valid count here; a negative number is left to mean that the option was not
            // given.
            const auto n = Whole(*v, 0, MaxFrames);
            if (!n) {
                error = fmt::format("--frames wants a whole number from 0 to {}", MaxFrames);
                return false;
            }
            frames = *n;
        } else if (arg == "--hours") {
            const auto v = value();
            if (!v) return missing();
            const auto h = Positive(*v, MaxHours);
            if (!h) {
                error = fmt::format("--hours wants a number of game-hours above 0, at most {}",
                                    MaxHours);
                return false;
            }
            hours = *h;
        } else if (arg == "--restart-every") {
            const auto v = value();
            if (!v) return missing();
            const auto m = Positive(*v, MaxRestartMinutes);
            if (!m) {
                error = fmt::format(
                    "--restart-every wants a number of game-minutes above 0, at most {}",
                    MaxRestartMinutes);
                return false;
            }
            restartEvery = *m;
        } else if (arg == "--seed") {
            const auto v = value();
            if (!v) return missing();
            // Read as an unsigned 64-bit number, so the whole range in the message is accepted and
            // one more is refused as overflow.
            const auto seed = Number<uint64_t>(*v);
            if (!seed) {
                error = "--seed wants a whole number from 0 to 18446744073709551615";
                return false;
            }
            game.seed = *seed;
        } else if (arg == "--screenshot" || arg == "--report" || arg == "--data-dir" ||
                   arg == "--assets" || arg == "--trace") {
            // These are taken as they stand, without looking at the disk. An empty value was
            // already refused, so below an empty report or trace means that the option is absent.
            const auto v = value();
            if (!v) return missing();
            if (arg == "--screenshot")
                screenshot = *v;
            else if (arg == "--report")
                report = *v;
            else if (arg == "--trace")
                trace = *v;
            else if (arg == "--assets")
                assets = *v;
            else
                game.dataDir = *v;
        } else if (arg == "--renderer") {
            const auto v = value();
            if (!v) return missing();
            using platform::sdl::RendererChoice;
            if (*v == "auto")
                renderer = RendererChoice::Automatic;
            else if (*v == "software")
                renderer = RendererChoice::Software;
            else if (*v == "accelerated")
                renderer = RendererChoice::Accelerated;
            else {
                error = "--renderer wants software, accelerated or auto";
                return false;
            }
        } else if (arg == "--lang") {
            const auto v = value();
            if (!v) return missing();
            // The spelling has to match exactly; "en" is refused.
            if (*v != "EN" && *v != "ZH_TW" && *v != "ZH_CH" && *v != "JP") {
                error = "--lang wants EN, ZH_TW, ZH_CH or JP";
                return false;
            }
            game.language = std::string(*v);
        } else {
            error = fmt::format("unknown option {} (try --help)", arg);
            return false;
        }
    }
    if (simulate && autoplay) {
        error = "--simulate does not go with --autoplay: it plays without the scene";
        return false;
    }
    // Report is the one exception for --simulate: "--simulate --report r.txt" passes, since the
    // report clause is false, while "--simulate --trace t.txt" and a lone "--report r.txt" are
    // refused. A restartEvery above 0 means the option was given, because Positive never returns
    // 0.
    if ((realtime || !trace.empty() || restartEvery > 0 || (!report.empty() && !simulate)) &&
        !autoplay) {
        error =
            "--realtime, --report, --trace and --restart-every go with --autoplay "
            "(--report also with --simulate)";
        return false;
    }
    if (exitWhenInteractive && simulate) {
        error = "--exit-when-interactive does not go with --simulate";
        return false;
    }
    if (exitWhenInteractive && autoplay) {
        error = "--exit-when-interactive does not go with --autoplay";
        return false;
    }
    // Without a window there is nobody to close the game, so a run with no --frames gets a count
    // of 120. An explicit "--frames 0" is not below 0 and stays 0.
    if (headless && frames < 0) frames = 120;
    // Nobody watches the loading screen, and a clock-paced one would end it in another
    // frame on each run.
    if (headless) game.loadingStepSeconds = std::numeric_limits<double>::infinity();
    return true;
}

}  // namespace dino

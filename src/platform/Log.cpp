/*
 * Sends each line to an in-memory list while capturing and to a stderr logger unless quiet. The
 * switches are independent, so a quiet log can still be captured.
 */
#include "platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace dino::platform {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> console;
    bool capturing = false;
    bool quiet = false;
    std::vector<LogLine> captured;
};

LogState& State() {
    // Built once, on first use: spdlog throws when a logger name is registered twice.
    static LogState state = [] {
        LogState s;
        s.console = spdlog::stderr_color_mt("dino");
        s.console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return s;
    }();
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (s.capturing) s.captured.push_back({level, std::string(text)});
    if (s.quiet) return;
    switch (level) {
        case LogLevel::Info:
            // The text is passed as an argument, not as the format, so braces in it print
            // unchanged.
            s.console->info("{}", text);
            break;
        case LogLevel::Warning:
            s.console->warn("{}", text);
            break;
        case LogLevel::Error:
            s.console->error("{}", text);
            break;
    }
}

void Log::StartCapture() {
    State().captured.clear();
    State().capturing = true;
}

void Log::StopCapture() {
    // The captured lines stay readable until the next StartCapture clears them.
    State().capturing = false;
}

const std::vector<LogLine>& Log::Captured() {
    return State().captured;
}

bool Log::Contains(std::string_view fragment) {
    return Count(fragment) > 0;
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds one.
int Log::Count(std::string_view fragment) {
    int n = 0;
    for (const LogLine& line : State().captured)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

}  // namespace dino::platform

/*
 * Sends a log line to a coloured stderr logger and, while capturing, also to a list in memory that
 * tests search. Both outputs hang on one state, built on first use and guarded by its mutex.
 * Capture and quiet are independent switches, and stopping a capture keeps its lines for reading.
 */
#include "platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace dino::platform {
namespace {

// Lines may come from the store's writer thread too.
struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    bool capturing = false;
    bool quiet = false;
    std::vector<LogLine> captured;
};

LogState& State() {
    static LogState state;
    // A static initialiser runs once even when threads race here; spdlog refuses a second logger
    // of the same name.
    static const bool made = [] {
        state.console = spdlog::stderr_color_mt("dino");
        state.console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return true;
    }();
    (void)made;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    // Recorded before the quiet check, so silenced lines can still be counted.
    if (s.capturing) s.captured.push_back({level, std::string(text)});
    if (s.quiet) return;
    switch (level) {
        case LogLevel::Info:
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
    const std::lock_guard lock(State().mutex);
    State().captured.clear();
    State().capturing = true;
}

void Log::StopCapture() {
    const std::lock_guard lock(State().mutex);
    State().capturing = false;
}

const std::vector<LogLine>& Log::Captured() {
    return State().captured;
}

// Takes no lock itself: Count does, and std::mutex must not be locked twice by one thread.
bool Log::Contains(std::string_view fragment) {
    return Count(fragment) > 0;
}

int Log::Count(std::string_view fragment) {
    const std::lock_guard lock(State().mutex);
    int n = 0;
    // Counts matching lines, not occurrences: a line holding the fragment twice adds one.
    for (const LogLine& line : State().captured)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::SetQuiet(bool quiet) {
    const std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

}  // namespace dino::platform

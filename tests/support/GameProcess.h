#pragma once
// The game's own program started as a player starts it, for what only a real process
// shows: a second copy on one data folder, a kill, a file-size limit, a start that
// hangs. Its standard output and error are gathered together.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dino::test {

struct ProcessOptions {
    std::vector<std::string> args;  // after the program's name
    // RLIMIT_FSIZE of the child in bytes, as a full disk (SIGXFSZ ignored).
    std::optional<unsigned long> fileSizeLimit;
    // Runs in this process once the child exists and before it starts the game.
    std::function<void(pid_t child)> beforeStart;
};

class GameProcess {
public:
    explicit GameProcess(const ProcessOptions& options);
    ~GameProcess();  // kills a child still running
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Reads the output until it holds text; false when the child ended or the time ran out.
    bool WaitForOutput(const std::string& text, double seconds);
    // Waits for the end; false when it did not come in time (the child is then killed).
    bool Wait(double seconds);
    void Signal(int signal) const;

    // Valid after Wait: the exit code, or -1 when a signal ended the child.
    int exitCode() const { return exitCode_; }
    int endSignal() const { return endSignal_; }
    const std::string& output() const { return output_; }

private:
    // Reads what is there within seconds; false at the end of the output.
    bool ReadSome(double seconds);

    pid_t pid_ = -1;
    int out_ = -1;
    bool ended_ = false;
    int exitCode_ = -1;
    int endSignal_ = 0;
    std::string output_;
};

// The game headless on a data folder, started and waited for up to seconds (the
// sanitizer build starts slowly): true when it became playable and ended well.
bool StartsAndPlays(const std::filesystem::path& dataDir, double seconds, std::string* output);

}  // namespace dino::test

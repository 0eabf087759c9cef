/*
 * Starts the game program as a child process and collects what it prints through a pipe. The
 * constructor forks and holds the child back on a second pipe until beforeStart has run.
 * WaitForOutput and Wait both read into output_, so text gathered by one is there for the other.
 * Wait also reaps the child and sets ended_, after which no signal is sent to its pid.
 */
#include "support/GameProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace dino::test {

namespace {

using Clock = std::chrono::steady_clock;

// Negative once the deadline has passed. The steady clock keeps timeouts right when the system
// time is changed.
double SecondsLeft(Clock::time_point end) {
    return std::chrono::duration<double>(end - Clock::now()).count();
}

}  // namespace

GameProcess::GameProcess(const ProcessOptions& options) {
    // Everything the child needs is made before the fork: after it, only system calls.
    std::string program = DINO_GAME_PROGRAM;
    // A copy, because execv wants writable char pointers. argv points into these strings, so they
    // must stay unchanged until the fork.
    std::vector<std::string> args = options.args;
    std::vector<char*> argv{program.data()};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const rlimit limit{options.fileSizeLimit.value_or(RLIM_INFINITY),
                       options.fileSizeLimit.value_or(RLIM_INFINITY)};
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    int output[2], go[2];
    if (::pipe(output) != 0 || ::pipe(go) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(output[0]);
        ::close(go[1]);
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        char ready = 0;
        // The child blocks here until the parent sends its byte. It has closed its own write end,
        // so a parent that dies first shows as end of file and the child leaves with 120; a failed
        // execv gives 127.
        if (::read(go[0], &ready, 1) != 1) ::_exit(120);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // game. Both settings survive execv.
        if (options.fileSizeLimit) {
            ::signal(SIGXFSZ, SIG_IGN);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(output[1]);
    ::close(go[0]);
    // The parent has closed its copy of the write end, so reading reaches the end once the child's
    // side is closed. Otherwise ReadSome would never see it.
    out_ = output[0];
    if (pid_ > 0 && options.beforeStart) options.beforeStart(pid_);
    const char ready = 1;
    if (::write(go[1], &ready, 1) != 1) Signal(SIGKILL);
    ::close(go[1]);
}

GameProcess::~GameProcess() {
    if (pid_ > 0 && !ended_) {
        // SIGKILL cannot be ignored, and the Wait after it reaps the child so that no zombie stays
        // behind.
        Signal(SIGKILL);
        Wait(10);
    }
    if (out_ >= 0) ::close(out_);
}

void GameProcess::Signal(int signal) const {
    // Once the child is reaped, the system may give its pid to another process.
    if (pid_ > 0 && !ended_) ::kill(pid_, signal);
}

bool GameProcess::ReadSome(double seconds) {
    pollfd p{out_, POLLIN, 0};
    // Silence within the time counts as true, since the output may still go on; only a read that
    // yields nothing returns false. A wait of 0.05 becomes 50 ms, and 0 just looks.
    if (::poll(&p, 1, static_cast<int>(seconds * 1000)) <= 0) return true;
    char buffer[4096];
    const ssize_t n = ::read(out_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<size_t>(n));
    return true;
}

bool GameProcess::WaitForOutput(const std::string& text, double seconds) {
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    // The whole output so far is searched, so text that came before the call is found at once,
    // even after the child has ended.
    while (output_.find(text) == std::string::npos) {
        const double left = SecondsLeft(end);
        if (left <= 0 || !ReadSome(left)) return false;
    }
    return true;
}

bool GameProcess::Wait(double seconds) {
    if (pid_ <= 0) return false;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    // The output is drained while waiting: a full pipe would stop the child.
    bool open = true;
    while (!ended_) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            ended_ = true;
            // An exit with code 3 gives exitCode_ 3 and endSignal_ 0; a death by SIGKILL gives -1
            // and 9.
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            endSignal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            break;
        }
        const double left = SecondsLeft(end);
        if (left <= 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            ended_ = true;
            endSignal_ = SIGKILL;
            return false;
        }
        // Short slices of at most 50 ms let the loop notice the child's end soon, even when it
        // prints nothing. Once the output is closed poll would return immediately, so the loop
        // sleeps instead of spinning.
        if (open)
            open = ReadSome(std::min(left, 0.05));
        else
            ::usleep(10000);
    }
    // The child's last words may still sit in the pipe after it has ended. ReadSome returns true
    // for silence too, so poll decides when the pipe is empty.
    while (open && ReadSome(0)) {
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) break;
    }
    return true;
}

bool StartsAndPlays(const std::filesystem::path& dataDir, double seconds, std::string* output) {
    GameProcess game({{"--headless", "--frames", "1200", "--exit-when-interactive", "--data-dir",
                       dataDir.string()}});
    const bool ended = game.Wait(seconds);
    if (output) *output = game.output();
    // A zero exit code alone is not enough: the output must also show that the game became
    // interactive.
    return ended && game.exitCode() == 0 &&
           game.output().find("interactive after") != std::string::npos;
}

}  // namespace dino::test

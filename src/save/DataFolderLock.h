#pragma once
// One running game per data folder: an advisory lock on a file of the folder. Two
// games on one store would write over each other's saves. The system drops the lock
// when the process ends in any way, so a killed game never blocks the next start.
#include <filesystem>

namespace dino {

class DataFolderLock {
public:
    static constexpr const char* FileName = "Running.lock";

    enum class State {
        Held,           // this process runs the folder
        HeldElsewhere,  // another process runs it: this one must not start
        Unavailable,    // no lock could be taken (logged); the game runs unguarded
    };

    // Takes the lock without waiting; creates the folder and the lock file when missing.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace dino

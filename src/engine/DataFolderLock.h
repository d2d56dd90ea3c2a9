#pragma once
// One owner for a data folder: the process that holds an advisory lock on the lock file in
// it. Only the owner writes the folder's store; another copy of the game reads it and keeps
// nothing. The kernel drops the lock when its process ends, however it ends, so a killed game
// never blocks the next start.
#include <string>

namespace engine {

class DataFolderLock {
public:
    /// Name of the lock file inside the data folder.
    static constexpr const char* kFileName = "tessel.lock";

    enum class State {
        None,           ///< nothing was claimed
        Owned,          ///< this process owns the folder
        HeldElsewhere,  ///< another process owns it
        Unavailable,    ///< the lock file cannot be made (a read-only folder, a path that is a file)
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Claims `dir` (creating it). While another process holds it, asks again for up to
    /// `patienceSeconds`: a game just closed may still be writing its last save.
    static DataFolderLock Claim(const std::string& dir, double patienceSeconds);

    State state() const { return state_; }
    bool owned() const { return state_ == State::Owned; }
    /// The process that holds the folder (HeldElsewhere; 0 when it cannot be told).
    long holder() const { return holder_; }
    /// Why the lock file cannot be made (Unavailable).
    const std::string& error() const { return error_; }

private:
    State state_ = State::None;
    int fd_ = -1;
    long holder_ = 0;
    std::string error_;
};

}  // namespace engine

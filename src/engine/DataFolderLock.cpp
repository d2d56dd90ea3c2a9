#include "engine/DataFolderLock.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace engine {

namespace {

constexpr auto kRetryPause = std::chrono::milliseconds(200);

// The owner's process id, as it wrote it into the lock file; 0 when there is none to read.
long ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    return std::strtol(text, nullptr, 10);
}

void WriteHolder(int fd) {
    const std::string text = std::to_string(static_cast<long>(::getpid())) + "\n";
    // Only for the message another copy prints; the lock itself is what counts.
    if (::ftruncate(fd, 0) != 0) return;
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
}

}  // namespace

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : state_(other.state_), fd_(other.fd_), holder_(other.holder_), error_(std::move(other.error_)) {
    other.fd_ = -1;
    other.state_ = State::None;
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this == &other) return *this;
    if (fd_ >= 0) ::close(fd_);
    state_ = other.state_;
    fd_ = other.fd_;
    holder_ = other.holder_;
    error_ = std::move(other.error_);
    other.fd_ = -1;
    other.state_ = State::None;
    return *this;
}

DataFolderLock DataFolderLock::Claim(const std::string& dir, double patienceSeconds) {
    DataFolderLock lock;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = (std::filesystem::path(dir) / kFileName).string();
    // Close-on-exec: a program the game starts (a browser for a link) must not inherit the folder.
    lock.fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock.fd_ < 0) {
        lock.state_ = State::Unavailable;
        lock.error_ = path + ": " + std::strerror(errno);
        return lock;
    }
    // flock, not fcntl: a lock of the open file itself, which no other close in this process drops.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(patienceSeconds);
    while (::flock(lock.fd_, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EINTR) continue;
        if (err != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) {
            lock.state_ = err == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
            if (lock.state_ == State::HeldElsewhere) lock.holder_ = ReadHolder(lock.fd_);
            else lock.error_ = path + ": " + std::strerror(err);
            ::close(lock.fd_);
            lock.fd_ = -1;
            return lock;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
    WriteHolder(lock.fd_);
    lock.state_ = State::Owned;
    return lock;
}

}  // namespace engine

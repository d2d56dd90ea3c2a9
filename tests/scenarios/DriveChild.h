#pragma once
// A running `tessel --drive` in a child process, fed line by line, with its standard error
// kept (a sanitizer report or a crash message must be seen, not thrown away).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace drive_test {

class DriveChild {
public:
    /// Starts the program with `--drive` and the extra arguments.
    explicit DriveChild(const std::vector<std::string>& args) {
        int in[2], out[2], err[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(err[1], 2);
            const std::string exe = std::string(TESSEL_BINARY_DIR) + "/tessel";
            std::vector<std::string> all{exe, "--drive"};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        close(err[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
        errors_ = err[0];
        fcntl(errors_, F_SETFL, fcntl(errors_, F_GETFL) | O_NONBLOCK);
    }
    ~DriveChild() {
        Kill();
        for (int fd : {toChild_, fromChild_, errors_})
            if (fd >= 0) close(fd);
    }
    DriveChild(const DriveChild&) = delete;
    DriveChild& operator=(const DriveChild&) = delete;

    bool ok() const { return pid_ > 0; }

    /// Writes raw bytes to its standard input; false once it no longer reads.
    bool Write(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = write(toChild_, bytes.data() + done, bytes.size() - done);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
            DrainErrors();
        }
        return true;
    }
    void Send(const nlohmann::json& cmd) { Write(cmd.dump() + "\n"); }

    /// The next reply, or a discarded value when none comes within the time.
    nlohmann::json Reply(int timeoutMs = 20000) {
        for (;;) {
            if (size_t nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return nlohmann::json::parse(line, nullptr, false);
            }
            pollfd p{fromChild_, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0) return nlohmann::json::value_t::discarded;
            char chunk[4096];
            const ssize_t n = read(fromChild_, chunk, sizeof chunk);
            if (n <= 0) return nlohmann::json::value_t::discarded;
            buffer_.append(chunk, static_cast<size_t>(n));
            DrainErrors();
        }
    }
    nlohmann::json Call(const nlohmann::json& cmd) {
        Send(cmd);
        return Reply();
    }

    /// SIGKILL, then waits for it.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        Wait();
    }
    /// Closes its input and waits for it to end; its exit status (−1 when killed or lost).
    int Finish() {
        if (toChild_ >= 0) close(toChild_);
        toChild_ = -1;
        return Wait();
    }
    /// Peak resident size of the ended child, in kilobytes.
    long PeakKilobytes() const { return usage_.ru_maxrss; }

    /// Everything it wrote on standard error so far.
    const std::string& Errors() {
        DrainErrors();
        return stderr_;
    }

private:
    int Wait() {
        if (pid_ <= 0) return -1;
        int status = 0;
        wait4(pid_, &status, 0, &usage_);
        pid_ = -1;
        // What it wrote before it ended is still in the pipe.
        fcntl(errors_, F_SETFL, fcntl(errors_, F_GETFL) & ~O_NONBLOCK);
        DrainErrors();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void DrainErrors() {
        char chunk[4096];
        for (ssize_t n; errors_ >= 0 && (n = read(errors_, chunk, sizeof chunk)) > 0;) stderr_.append(chunk, static_cast<size_t>(n));
    }

    pid_t pid_ = -1;
    int toChild_ = -1, fromChild_ = -1, errors_ = -1;
    std::string buffer_, stderr_;
    rusage usage_{};
};

}  // namespace drive_test

#pragma once
// The real `tessel` program run beside a test: started with its arguments (and environment
// changes), fed drive commands line by line, signalled or killed, and waited for. Its standard
// error goes to a file the test can read. A test that plays only through the drive may run
// another drive program in its place (the page's, tests/web/PageDrive.py): DriveProgram().
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace process_test {

/// The program that answers `--drive` for the tests that play only through the drive: the one
/// TESSEL_DRIVE_PROGRAM names, else the game built beside the tests.
inline std::string DriveProgram() {
    const char* other = std::getenv("TESSEL_DRIVE_PROGRAM");
    return other && *other ? std::string(other) : std::string(TESSEL_BINARY_DIR) + "/tessel";
}

class GameProcess {
public:
    /// Starts `tessel args...`; `env` sets (or, with no value, removes) variables of ours;
    /// `program` runs instead of the game built beside the tests.
    GameProcess(const std::vector<std::string>& args, const std::string& stderrFile,
                const std::map<std::string, std::optional<std::string>>& env = {},
                const std::string& program = "") {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        std::vector<std::string> vars;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            if (!env.count(v.substr(0, v.find('=')))) vars.push_back(v);
        }
        for (const auto& [name, value] : env)
            if (value) vars.push_back(name + "=" + *value);
        const std::string exe = program.empty() ? std::string(TESSEL_BINARY_DIR) + "/tessel" : program;
        std::vector<std::string> argv{exe};
        argv.insert(argv.end(), args.begin(), args.end());
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0) dup2(err, 2);
            close(in[1]);
            close(out[0]);
            std::vector<char*> a, e;
            for (auto& s : argv) a.push_back(s.data());
            for (auto& s : vars) e.push_back(s.data());
            a.push_back(nullptr);
            e.push_back(nullptr);
            execve(exe.c_str(), a.data(), e.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
    }
    ~GameProcess() {
        Kill();
        CloseInput();
        if (fromChild_ >= 0) close(fromChild_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool ok() const { return pid_ > 0; }
    void Send(const nlohmann::json& cmd) {
        const std::string line = cmd.dump() + "\n";
        if (write(toChild_, line.data(), line.size()) < 0) toChild_ = -1;
    }
    /// The next reply line, or a discarded value when none comes in time.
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
        }
    }
    nlohmann::json Call(const nlohmann::json& cmd) {
        Send(cmd);
        return Reply();
    }
    /// Writes raw bytes to its standard input, all of them; false once it no longer reads.
    bool Write(const std::string& bytes) {
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t n = toChild_ < 0 ? -1 : write(toChild_, bytes.data() + done, bytes.size() - done);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }
    /// Peak resident size of the ended program, in kilobytes.
    long PeakKilobytes() const { return usage_.ru_maxrss; }
    /// Ends standard input (the program sees the end of its commands).
    void CloseInput() {
        if (toChild_ >= 0) close(toChild_);
        toChild_ = -1;
    }
    void Signal(int sig) {
        if (pid_ > 0) ::kill(pid_, sig);
    }
    /// Kills the program at once; nothing of it runs any more.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status;
        wait4(pid_, &status, 0, &usage_);
        pid_ = -1;
    }
    /// The exit status once the program ends by itself within the time; -1 when it did not
    /// (it is killed then), -2 when a signal ended it.
    int Wait(int timeoutMs = 20000) {
        if (pid_ <= 0) return -1;
        for (int waited = 0; waited < timeoutMs; waited += 10) {
            int status = 0;
            if (wait4(pid_, &status, WNOHANG, &usage_) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Kill();
        return -1;
    }

private:
    pid_t pid_ = -1;
    int toChild_ = -1, fromChild_ = -1;
    std::string buffer_;
    rusage usage_{};
};

/// The whole of a text file ("" when there is none).
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace process_test

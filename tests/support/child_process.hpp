#pragma once
// Test support: the two programs run as processes of their own, with their standard input,
// output and error on pipes, and a script handed to the scenario runner line by line.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drive.hpp"

namespace testing_support {

// A child process with its standard input, output and error on pipes.
struct Child {
    pid_t pid = -1;
    int in = -1, out = -1, err = -1;
};

inline Child spawn(std::vector<std::string> args, bool display) {
    int in[2], out[2], err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) return {};
    pid_t const pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
        if (!display) {
            for (char const* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(name);
        }
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    return {pid, in[1], out[0], err[0]};
}

inline std::string read_all(int fd) {
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

inline std::string read_line(int fd) {
    std::string line;
    char c;
    while (::read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

inline int wait_exit(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Hands a runner that waits for more of its script the next lines of it; whether all went.
inline bool send(Child const& runner, std::string_view lines) {
    return ::write(runner.in, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
}

// The last lines of a runner's script: it ends the script, and the runner ends. Its exit status
// and what it said on standard error.
struct Ended {
    int status = -1;
    std::string err;
};
inline Ended finish(Child const& runner, std::string_view lines) {
    bool const sent = send(runner, lines);
    ::close(runner.in);
    read_all(runner.out);
    std::string err = read_all(runner.err);
    if (!sent) err.insert(0, "the script could not be written\n");
    return {.status = wait_exit(runner.pid), .err = std::move(err)};
}

// Runs `act` in a process of its own that is killed (as by a power cut) just before the n-th
// change it makes on the disk: `act` installs the plan it is handed on its program's drive.
// Answers whether the kill came (false: `act` made fewer changes and ended).
inline bool killed_at_change(int n, std::function<void(platform::FaultPlan)> const& act) {
    pid_t const child = ::fork();
    if (child == 0) {
        act({.before_change = [n, changes = 0](std::string_view) mutable {
            if (++changes == n) ::raise(SIGKILL);
        }});
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace testing_support

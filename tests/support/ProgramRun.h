#pragma once

// Runs the real fieldwork program as a person or a script would: arguments
// one by one (no shell), its own environment, stdin from /dev/null (no
// terminal), and what it printed and how it ended brought back.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fw {

struct ProgramRun {
    std::string program = std::string(FIELDWORK_BINARY_DIR) + "/fieldwork";
    std::vector<std::string> args;                         // after the program's name
    std::map<std::string, std::optional<std::string>> env; // set, or unset when empty
    std::string stdoutPath;                                // when set, stdout goes to this file
    bool fullDisk = false;                                 // every write to a file fails (a size limit of 0)
    // Called with the child's pid once it runs; the run waits for the end afterwards.
    std::function<void(pid_t)> whileRunning;

    struct Result {
        int exitCode = -1; // 128 + n when killed by signal n
        std::string out;
        std::string err;

        std::vector<std::string> errLines() const {
            std::vector<std::string> lines;
            size_t start = 0;
            for (size_t end; (end = err.find('\n', start)) != std::string::npos; start = end + 1) {
                lines.push_back(err.substr(start, end - start));
            }
            return lines;
        }
    };

    Result run() const {
        int out[2];
        int err[2];
        if (::pipe(out) != 0 || ::pipe(err) != 0) {
            return {};
        }
        const pid_t child = ::fork();
        if (child == 0) {
            for (const auto& [name, value] : env) {
                value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
            }
            const int devNull = ::open("/dev/null", O_RDONLY);
            ::dup2(devNull, STDIN_FILENO);
            if (stdoutPath.empty()) {
                ::dup2(out[1], STDOUT_FILENO);
            } else {
                ::dup2(::open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
            }
            ::dup2(err[1], STDERR_FILENO);
            if (fullDisk) {
                ::signal(SIGXFSZ, SIG_IGN);
                rlimit none{0, 0};
                ::setrlimit(RLIMIT_FSIZE, &none);
            }
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& a : args) {
                argv.push_back(const_cast<char*>(a.c_str()));
            }
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(err[1]);
        if (whileRunning) {
            whileRunning(child);
        }
        Result result;
        // Both pipes at once, so neither fills up while the other is read.
        pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        std::string* into[2] = {&result.out, &result.err};
        int open = 2;
        while (open > 0 && ::poll(fds, 2, 120'000) > 0) {
            for (int i = 0; i < 2; ++i) {
                if (fds[i].fd < 0 || fds[i].revents == 0) {
                    continue;
                }
                char buffer[4096];
                const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
                if (n <= 0) {
                    ::close(fds[i].fd);
                    fds[i].fd = -1;
                    --open;
                } else {
                    into[i]->append(buffer, static_cast<size_t>(n));
                }
            }
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return result;
    }
};

} // namespace fw

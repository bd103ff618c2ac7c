#pragma once
// Runs tools/table_server/table_server.py as a child process for one
// scenario and reads the port it listens on.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/support/TimeScale.h"

namespace protocol_test {

inline std::string SourceDir()
{
    const char* dir = std::getenv("VM_SOURCE_DIR");
    return dir ? dir : ".";
}

class TableServerProcess {
public:
    // Starts the server; Port() is 0 when it did not come up.
    TableServerProcess(const std::string& scenario, const std::string& transcript,
                       std::vector<std::string> extra = {})
        : TableServerProcess(WithScenario(scenario, transcript, std::move(extra)))
    {
    }

    // Starts the server with these arguments (its play mode, for one).
    explicit TableServerProcess(std::vector<std::string> serverArgs)
    {
        std::vector<std::string> args = {"python3", SourceDir() + "/tools/table_server/table_server.py"};
        args.insert(args.end(), serverArgs.begin(), serverArgs.end());
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execvp("python3", argv.data());
            _exit(127);
        }
        close(out[1]);
        out_ = out[0];
        std::string line;
        // A generous deadline: on a busy machine the interpreter alone can
        // take many seconds to start.
        while (ReadLine(line, static_cast<int>(testing_support::Scaled(300) * 1000))) {
            if (line.rfind("LISTENING ", 0) == 0) {
                port_ = std::atoi(line.substr(line.rfind(' ') + 1).c_str());
                break;
            }
            before_.push_back(line);
        }
    }

    ~TableServerProcess()
    {
        if (pid_ > 0 && status_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0)
            close(out_);
    }

    int Port() const { return port_; }
    // What the server printed before LISTENING.
    const std::vector<std::string>& Before() const { return before_; }

    // The exit status once the server has ended, else -1 (no waiting).
    int Poll()
    {
        if (status_ >= 0 || pid_ <= 0)
            return status_;
        int raw = 0;
        if (waitpid(pid_, &raw, WNOHANG) == pid_)
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128;
        return status_;
    }

    // The exit status once the server has ended within the seconds (as
    // given: a Deadline's Left(), or testing_support::Scaled(N)), else -1.
    // A test reads the transcript after this: the server writes what the
    // client sent last (a leave, the close) only once it has read it, which
    // may be after the client itself has ended.
    int Wait(double seconds)
    {
        const double deadline = platform::MonotonicSeconds() + seconds;
        while (Poll() < 0 && platform::MonotonicSeconds() < deadline)
            usleep(20000);
        return Poll();
    }

    // The next line the server printed after LISTENING, waited for up to
    // the time given; empty when none came.
    std::string NextLine(int timeoutMs)
    {
        std::string line;
        return ReadLine(line, timeoutMs) ? line : std::string();
    }

    // The lines the server printed after LISTENING, up to its end or the
    // time given.
    std::vector<std::string> Lines(int timeoutMs)
    {
        std::vector<std::string> lines;
        for (std::string line; ReadLine(line, timeoutMs);)
            lines.push_back(line);
        return lines;
    }

private:
    static std::vector<std::string> WithScenario(const std::string& scenario, const std::string& transcript,
                                                 std::vector<std::string> extra)
    {
        std::vector<std::string> args = {"--scenario", SourceDir() + "/tests/scenarios/" + scenario,
                                         "--transcript", transcript};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

    bool ReadLine(std::string& line, int timeoutMs)
    {
        line.clear();
        for (;;) {
            pollfd p = {out_, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0)
                return false;
            char c;
            if (read(out_, &c, 1) != 1)
                return false;
            if (c == '\n')
                return true;
            line += c;
        }
    }

    std::vector<std::string> before_;
    pid_t pid_ = -1;
    int out_ = -1;
    int port_ = 0;
    int status_ = -1;
};

}  // namespace protocol_test

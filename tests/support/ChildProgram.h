#pragma once
// A program run by a test as a child process with extra environment; killed
// when the test is done with it and it has not ended.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace testing_support {

class ChildProgram {
public:
    // Starts the program with the extra environment and the arguments.
    ChildProgram(const std::vector<std::string>& env, const std::vector<std::string>& args)
    {
        pid_ = fork();
        if (pid_ == 0) {
            for (const std::string& e : env)
                putenv(const_cast<char*>(e.c_str()));
            std::vector<char*> argv;
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    ~ChildProgram()
    {
        if (pid_ > 0 && status_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    pid_t Pid() const { return pid_; }

    // The exit status once the program ended within the seconds (as given:
    // a Deadline's Left(), or testing_support::Scaled(N) for a bound of its
    // own), else -1.
    int Wait(double seconds)
    {
        const double deadline = platform::MonotonicSeconds() + seconds;
        while (Running() && platform::MonotonicSeconds() <= deadline)
            usleep(20000);
        return status_;
    }

    // Whether the program still runs, without waiting; once it has ended,
    // Wait answers its exit status at once.
    bool Running()
    {
        if (status_ < 0 && pid_ > 0) {
            int raw = 0;
            if (waitpid(pid_, &raw, WNOHANG) == pid_)
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        }
        return pid_ > 0 && status_ < 0;
    }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

}  // namespace testing_support

#pragma once
// A client of the vellmora program's automation channel: one request line
// out, the answer's lines back up to the closing "ok..." or "error: ..."
// line. ProgramPath names the program the build made.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/support/TimeScale.h"

namespace e2e_test {

inline std::string ProgramPath() { return std::string(std::getenv("VM_DATA_DIR")) + "/vellmora"; }

class AutomationClient {
public:
    ~AutomationClient()
    {
        if (fd_ >= 0)
            close(fd_);
    }

    // Connects to the socket, retrying while the program starts (at least
    // one try, however little time is given).
    bool Connect(const std::string& path, double seconds)
    {
        const double deadline = platform::MonotonicSeconds() + seconds;
        for (;;) {
            fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
            if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
                return true;
            close(fd_);
            fd_ = -1;
            if (platform::MonotonicSeconds() >= deadline)
                return false;
            usleep(50000);
        }
    }

    // Sends the request; answers the reply's lines (the last one "ok..." or
    // "error: ..."), or none when the channel closed or stayed silent for
    // the seconds (as given: a Deadline's Left(), say). The program answers
    // within a frame or two; the default bound is there for a program that
    // hangs, stretched by the run's time scale.
    std::vector<std::string> Ask(const std::string& request, double seconds = -1)
    {
        std::vector<std::string> lines;
        const std::string out = request + "\n";
        if (fd_ < 0 || send(fd_, out.data(), out.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(out.size()))
            return lines;
        if (seconds < 0)
            seconds = testing_support::Scaled(kAnswerSeconds);
        // A zero timeout would wait for ever: the least is a millisecond.
        const long micros = std::max(1000L, static_cast<long>(seconds * 1e6));
        timeval wait{static_cast<time_t>(micros / 1000000), static_cast<suseconds_t>(micros % 1000000)};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        for (;;) {
            const size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                lines.push_back(buffer_.substr(0, end));
                buffer_.erase(0, end + 1);
                if (lines.back().rfind("ok", 0) == 0 || lines.back().rfind("error: ", 0) == 0)
                    return lines;
                continue;
            }
            char chunk[4096];
            const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0)
                return lines;
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }
    // The last line of the answer.
    std::string AskLast(const std::string& request)
    {
        const std::vector<std::string> lines = Ask(request);
        return lines.empty() ? std::string() : lines.back();
    }

    // How long an answer may take on a quiet machine, at most.
    static constexpr double kAnswerSeconds = 120;

private:
    int fd_ = -1;
    std::string buffer_;
};

}  // namespace e2e_test

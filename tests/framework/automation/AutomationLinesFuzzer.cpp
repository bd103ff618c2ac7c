// Bytes from a peer of the automation channel, written in pieces whose size
// the first byte picks, read back by the channel's line reader as the UI
// thread polls it. It must hand out exactly the peer's whole lines in order
// (a CR before the LF taken off), up to the first line longer than the limit,
// which drops the peer: never a longer line, never a line lost or made up.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/LocalSocketServer.h"

namespace {

using platform::LocalSocketServer;

LocalSocketServer& Server(std::string* path)
{
    static std::string socketPath;
    static LocalSocketServer* server = [] {
        const std::string folder = "/tmp/vm-fuzz-lines-" + std::to_string(::getpid());
        ::mkdir(folder.c_str(), 0700);
        socketPath = folder + "/channel";
        auto* made = new LocalSocketServer;
        std::string error;
        if (!made->Listen(socketPath, &error))
            std::abort();
        return made;
    }();
    *path = socketPath;
    return *server;
}

int Connect(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        std::abort();
    return fd;
}

// The whole lines before the first one over the limit (CR LF as LF).
std::vector<std::string> ExpectedLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', at)) {
        if (end - at > LocalSocketServer::kMaxLine)
            break;
        std::string line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 64 * 1024)
        return 0;
    std::string path;
    LocalSocketServer& server = Server(&path);
    const size_t piece = data[0] % 32 == 0 ? size : data[0] % 32;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const int peer = Connect(path);
    std::vector<std::string> got;
    std::string line;
    std::string note;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        const size_t n = std::min(piece, bytes.size() - at);
        if (::send(peer, bytes.data() + at, n, MSG_NOSIGNAL) < 0)
            break;  // dropped
        while (server.NextLine(&line, &note))
            got.push_back(line);
    }
    ::close(peer);
    while (server.NextLine(&line, &note))
        got.push_back(line);
    // Once more, so the reader has seen the end and taken nobody new.
    if (server.NextLine(&line, &note))
        std::abort();
    if (got != ExpectedLines(bytes))
        std::abort();
    return 0;
}

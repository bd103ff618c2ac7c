/*
 * Takes text requests, one per line, over a Unix socket from one peer at a time, which must run as
 * the same user. After Listen the caller calls NextLine again and again; it accepts a peer, reads
 * what has arrived without waiting and hands out at most one line, which Reply can answer. peer_
 * is the current connection and pending_ its bytes not yet handed out; DropPeer resets both.
 */
#include "platform/LocalSocketServer.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace platform {
namespace {

// Reads errno, so it must be called before any cleanup that could change it.
std::string Describe(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// The folder must be a real folder of this user that nobody else may enter.
bool CheckPrivateFolder(const std::string& folder, std::string* error) {
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) {
    // Only the last level is made. The second lstat fills st, so a new folder passes through the
    // same checks as an old one.
    if (errno != ENOENT || ::mkdir(folder.c_str(), 0700) != 0 || ::lstat(folder.c_str(), &st) != 0) {
      *error = Describe("cannot make the folder", folder);
      return false;
    }
  }
  // lstat shows a link as a link, so a link to a folder is refused. 077 covers the group and other
  // bits: mode 0700 passes, 0750 leaves 050 and fails.
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
    char mode[16];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    *error = "the folder " + folder + " (mode " + mode +
             ") is not a folder of this user that only it can enter";
    return false;
  }
  return true;
}

}  // namespace

LocalSocketServer::~LocalSocketServer() { Close(); }

bool LocalSocketServer::Listen(const std::string& path, std::string* error) {
  // An earlier listener goes first, so a Listen that fails leaves nothing open.
  Close();
  sockaddr_un address{};
  const size_t slash = path.rfind('/');
  // The path must leave room for the closing zero in sun_path.
  if (path.empty() || path.back() == '/' || path.size() >= sizeof address.sun_path) {
    *error = "the socket path is empty, a folder or longer than " + std::to_string(sizeof address.sun_path - 1);
    return false;
  }
  // "a.sock" gives ".", "/a.sock" gives "/" and "/x/y/a.sock" gives "/x/y".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  if (!CheckPrivateFolder(folder, error)) return false;
  // A socket left by an earlier run of this user goes; anything else stays.
  struct stat st {};
  // bind fails on a name that exists, so an old socket has to be removed first.
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid()) {
      *error = path + " exists and is not a socket of this user";
      return false;
    }
    ::unlink(path.c_str());
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    *error = Describe("cannot make a socket for", path);
    return false;
  }
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size());
  // The socket file must not be open to others even between bind and chmod. The mask belongs to
  // the whole process, so it is put back at once.
  const mode_t old = ::umask(077);
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::umask(old);
  if (!bound || ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 1) != 0) {
    *error = Describe("cannot listen on", path);
    ::close(fd);
    // Removes the file only if this bind made it.
    if (bound) ::unlink(path.c_str());
    return false;
  }
  listener_ = fd;
  path_ = path;
  return true;
}

// False means no line this time, whether nothing has come or a peer was refused; note is filled
// only when a peer was turned away or dropped.
bool LocalSocketServer::NextLine(std::string* line, std::string* note) {
  note->clear();
  if (listener_ < 0) return false;
  if (peer_ < 0) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return false;
    ucred cred{};
    socklen_t size = sizeof cred;
    // The kernel records these credentials at connect time, so the peer cannot choose them.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || cred.uid != ::geteuid()) {
      ::close(fd);
      *note = "a peer of another user was turned away";
      return false;
    }
    peer_ = fd;
    // Bytes of the previous peer must not become the start of this one's first line.
    pending_.clear();
  }
  char buffer[512];
  for (;;) {
    const ssize_t n = ::recv(peer_, buffer, sizeof buffer, 0);
    if (n > 0) {
      pending_.append(buffer, static_cast<size_t>(n));
      // Stops a peer that keeps sending from holding the caller in this loop; the rest stays in
      // the socket.
      if (pending_.size() > 4 * kMaxLine) break;
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
    // The peer is gone; whole lines it sent before still count.
    ::close(peer_);
    peer_ = -1;
    break;
  }
  const size_t end = pending_.find('\n');
  // The limit leaves out the newline but counts a '\r': exactly kMaxLine bytes before the newline
  // pass. Without a newline, up to kMaxLine bytes wait for more.
  if (end == std::string::npos || end > kMaxLine) {
    if (pending_.size() > kMaxLine) {
      *note = "a request line longer than " + std::to_string(kMaxLine) + " bytes; the peer was dropped";
      DropPeer();
    }
    return false;
  }
  *line = pending_.substr(0, end);
  if (!line->empty() && line->back() == '\r') line->pop_back();
  pending_.erase(0, end + 1);
  return true;
}

// Without a peer the text is dropped silently.
void LocalSocketServer::Reply(const std::string& text) {
  size_t sent = 0;
  while (peer_ >= 0 && sent < text.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that could
    // end the process.
    const ssize_t n = ::send(peer_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    pollfd p{peer_, POLLOUT, 0};
    // A full buffer gets up to one second to drain at each wait; a peer that takes nothing in that
    // time is dropped, which also ends the loop.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && ::poll(&p, 1, 1000) == 1) continue;
    DropPeer();
  }
}

void LocalSocketServer::DropPeer() {
  if (peer_ >= 0) ::close(peer_);
  peer_ = -1;
  pending_.clear();
}

void LocalSocketServer::Close() {
  DropPeer();
  // path_ is unlinked only while listening, so repeated calls do nothing more.
  if (listener_ >= 0) {
    ::close(listener_);
    ::unlink(path_.c_str());
  }
  listener_ = -1;
  path_.clear();
}

}  // namespace platform

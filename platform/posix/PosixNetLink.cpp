// The network link over a POSIX TCP socket with one reader thread.
//
// The reader thread connects (non-blocking, so Close can interrupt it),
// reports the outcome, then waits in poll() for data, for room to write
// what waits in the send queue, or for the wake pipe that Close and Send
// write to. The socket stays non-blocking: a send writes what the socket
// takes and queues the rest, so the caller (the UI thread) never waits on a
// peer that does not read. While anything sent is unacknowledged, the
// reader watches the peer's acknowledgements: a peer that takes nothing for
// the stall limit ends the connection, however much the system's own
// buffer could still hold. The socket is closed only by the owner's thread
// once the reader has been joined, so a send racing a close meets a
// shut-down socket, never a reused descriptor.

#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <linux/sockios.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "platform/NetLink.h"

namespace platform {
namespace {

class PosixNetLink final : public NetLink {
 public:
  explicit PosixNetLink(NetLinkSink* sink) : sink_(sink) {
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
  }
  ~PosixNetLink() override {
    Close();
    JoinReader();
    if (wake_[0] >= 0) ::close(wake_[0]);
    if (wake_[1] >= 0) ::close(wake_[1]);
  }

  void Release() override { delete this; }
  void SetSink(NetLinkSink* sink) override { sink_.store(sink); }

  bool Connect(int port, const char* host) override {
    if (host == nullptr || *host == '\0' || port <= 0 || port > 65535 || wake_[0] < 0) return false;
    if (reader_.joinable() && reader_.get_id() == std::this_thread::get_id()) return false;
    Close();
    JoinReader();
    DrainWake();
    closing_ = false;
    peerClosed_ = false;
    connected_ = false;
    {
      std::lock_guard guard(sendLock_);
      pending_.clear();
      pendingAt_ = 0;
      written_ = acked_ = 0;
      watching_ = false;
    }
    try {
      reader_ = std::thread([this, port, h = std::string(host)] { ReaderMain(port, h); });
    } catch (...) {
      return false;
    }
    return true;
  }

  void Close() override {
    {
      // What is still queued (a leave sent just before) gets the one chance
      // the socket gives it now; nothing waits for the peer.
      std::lock_guard guard(sendLock_);
      if (!closing_ && !peerClosed_) FlushLocked();
    }
    closing_ = true;
    const int fd = fd_.load();
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
    Wake();
  }

  void SetSendLimits(size_t queueBytes, int64_t stallMs) override {
    std::lock_guard guard(sendLock_);
    if (queueBytes > 0) queueLimit_ = queueBytes;
    if (stallMs > 0) stallNanos_ = stallMs * 1'000'000;
    Wake();  // the reader's wait follows the new stall limit
  }

  int Send(const void* data, size_t length, int /*flags*/) override {
    std::lock_guard guard(sendLock_);
    const int fd = fd_.load();
    if (fd < 0 || !connected_ || closing_ || peerClosed_) return -1;
    const auto* p = static_cast<const uint8_t*>(data);
    size_t left = length;
    // Straight to the socket while nothing waits before these bytes.
    while (left > 0 && PendingBytes() == 0) {
      const ssize_t n = ::send(fd, p, left, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        p += n;
        left -= static_cast<size_t>(n);
        written_ += static_cast<uint64_t>(n);
        Watch();
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      FailLocked(n < 0 ? errno : EPIPE);
      return -1;
    }
    if (left == 0) return static_cast<int>(length);
    if (PendingBytes() + left > queueLimit_) {
      FailLocked(ENOBUFS);
      return -1;
    }
    pending_.insert(pending_.end(), p, p + left);
    Watch();
    Wake();  // the reader now waits for room to write as well
    return static_cast<int>(length);
  }

  int Receive(void* buffer, size_t capacity, int /*flags*/) override {
    const int fd = fd_.load();
    if (fd < 0 || !connected_ || buffer == nullptr) return -1;
    if (capacity == 0) return 0;
    const ssize_t n = ::recv(fd, buffer, capacity, MSG_DONTWAIT);
    if (n > 0) return static_cast<int>(n);
    if (n == 0) {
      closeCode_ = 0;
      peerClosed_ = true;
      return 0;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
    closeCode_ = errno;
    peerClosed_ = true;
    return -1;
  }

 private:
  void ReaderMain(int port, const std::string& host) {
    const int error = ConnectSocket(port, host);
    if (closing_) return;
    NetLinkSink* sink = sink_.load();
    if (error != 0) {
      if (sink) sink->OnConnect(this, error);
      return;
    }
    connected_ = true;
    if (sink) sink->OnConnect(this, 0);
    while (!closing_ && !peerClosed_) {
      int waitMs = -1;
      short events = POLLIN;
      {
        std::lock_guard guard(sendLock_);
        if (PendingBytes() > 0) events |= POLLOUT;
        if (watching_) {
          const int64_t left = lastDrainNanos_ + stallNanos_ - platform::MonotonicNanos();
          waitMs = left <= 0 ? 0 : static_cast<int>(left / 1'000'000 + 1);
        }
      }
      pollfd fds[2] = {{fd_.load(), events, 0}, {wake_[0], POLLIN, 0}};
      const int ready = ::poll(fds, 2, waitMs);
      if (ready < 0) {
        if (errno == EINTR) continue;
        closeCode_ = errno;
        peerClosed_ = true;
        break;
      }
      if (fds[1].revents != 0) DrainWake();
      if (closing_) return;
      if (!WritePending()) break;
      if ((fds[0].revents & ~POLLOUT) == 0) continue;
      sink = sink_.load();
      if (sink) {
        sink->OnReceive(this, 0);
      } else {
        char scratch[1024];  // nobody listens: keep the socket drained
        Receive(scratch, sizeof scratch, 0);
      }
    }
    connected_ = false;
    sink = sink_.load();
    if (!closing_ && sink) sink->OnClose(this, closeCode_);
  }

  // Answers 0 once connected (fd_ set), else an errno value.
  int ConnectSocket(int port, const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &list) != 0 || list == nullptr)
      return EHOSTUNREACH;
    int error = ECONNREFUSED;
    for (addrinfo* a = list; a != nullptr && !closing_; a = a->ai_next) {
      const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
      if (fd < 0) {
        error = errno;
        continue;
      }
      error = WaitConnected(fd, a->ai_addr, a->ai_addrlen);
      if (error == 0) {
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::lock_guard guard(sendLock_);
        fd_ = fd;
        break;
      }
      ::close(fd);
    }
    ::freeaddrinfo(list);
    if (closing_ && error == 0) return ECANCELED;
    return error;
  }

  int WaitConnected(int fd, const sockaddr* address, socklen_t length) {
    if (::connect(fd, address, length) == 0) return 0;
    if (errno != EINPROGRESS) return errno;
    for (;;) {
      pollfd fds[2] = {{fd, POLLOUT, 0}, {wake_[0], POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (fds[1].revents != 0) return ECANCELED;
      int error = 0;
      socklen_t size = sizeof error;
      if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return errno;
      return error;
    }
  }

  // Waits for the reader thread and closes the socket (owner's thread only).
  void JoinReader() {
    if (reader_.joinable()) reader_.join();
    std::lock_guard guard(sendLock_);
    const int fd = fd_.exchange(-1);
    if (fd >= 0) ::close(fd);
    connected_ = false;
    pending_.clear();
    pendingAt_ = 0;
  }

  size_t PendingBytes() const { return pending_.size() - pendingAt_; }

  // Writes what the socket takes of the send queue (sendLock_ held).
  void FlushLocked() {
    const int fd = fd_.load();
    while (fd >= 0 && PendingBytes() > 0) {
      const ssize_t n = ::send(fd, pending_.data() + pendingAt_, PendingBytes(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        pendingAt_ += static_cast<size_t>(n);
        written_ += static_cast<uint64_t>(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      FailLocked(n < 0 ? errno : EPIPE);
      break;
    }
    if (PendingBytes() == 0) {
      pending_.clear();
      pendingAt_ = 0;
    } else if (pendingAt_ >= pending_.size() / 2) {
      pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(pendingAt_));
      pendingAt_ = 0;
    }
  }

  // The reader's turn at the send queue: writes what it can, notes what the
  // peer acknowledged, and ends the connection when sent bytes have waited
  // past the stall limit with none of them taken. False when the connection
  // is over.
  bool WritePending() {
    std::lock_guard guard(sendLock_);
    if (PendingBytes() > 0) FlushLocked();
    if (!watching_ || peerClosed_) return !peerClosed_;
    int unacknowledged = 0;
    const int fd = fd_.load();
    if (fd < 0 || ::ioctl(fd, SIOCOUTQ, &unacknowledged) != 0) unacknowledged = 0;
    const uint64_t acked = written_ - std::min<uint64_t>(written_, static_cast<uint64_t>(unacknowledged));
    const int64_t now = platform::MonotonicNanos();
    if (acked != acked_) {
      acked_ = acked;
      lastDrainNanos_ = now;
    }
    if (unacknowledged == 0 && PendingBytes() == 0) watching_ = false;
    else if (now - lastDrainNanos_ >= stallNanos_) FailLocked(ETIMEDOUT);
    return !peerClosed_;
  }

  // Sent or queued bytes start the stall watch when it is not running.
  void Watch() {
    if (watching_) return;
    watching_ = true;
    lastDrainNanos_ = platform::MonotonicNanos();
    Wake();
  }

  // The connection failed on this side: the reader reports the code once.
  void FailLocked(int code) {
    if (peerClosed_) return;
    closeCode_ = code;
    peerClosed_ = true;
    const int fd = fd_.load();
    if (fd >= 0) {
      // What the peer did not take is given up: closing the socket resets
      // the connection instead of waiting behind those bytes to say goodbye.
      const linger abort{1, 0};
      ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
      ::shutdown(fd, SHUT_RDWR);
    }
    pending_.clear();
    pendingAt_ = 0;
    Wake();
  }

  void Wake() {
    if (wake_[1] >= 0) {
      const char byte = 1;
      [[maybe_unused]] ssize_t n = ::write(wake_[1], &byte, 1);
    }
  }

  void DrainWake() {
    char scratch[64];
    while (wake_[0] >= 0 && ::read(wake_[0], scratch, sizeof scratch) > 0) {
    }
  }

  std::atomic<NetLinkSink*> sink_;
  std::atomic<int> fd_{-1};
  std::atomic<bool> closing_{false};
  std::atomic<bool> peerClosed_{false};
  std::atomic<bool> connected_{false};
  std::atomic<int> closeCode_{0};
  int wake_[2] = {-1, -1};
  std::mutex sendLock_;  // guards the send queue and every write to the socket
  std::vector<uint8_t> pending_;
  size_t pendingAt_ = 0;          // bytes of pending_ already written
  uint64_t written_ = 0;          // bytes handed to the socket
  uint64_t acked_ = 0;            // of those, taken by the peer when last looked
  bool watching_ = false;         // sent bytes may be unacknowledged
  int64_t lastDrainNanos_ = 0;    // when the peer was last seen taking bytes
  size_t queueLimit_ = kDefaultSendQueueBytes;
  int64_t stallNanos_ = kDefaultSendStallMs * 1'000'000;
  std::thread reader_;
};

}  // namespace

bool NetLinkStartup() { return true; }

void NetLinkCleanup() {}

NetLink* NetLinkInterface(NetLinkSink* sink, uint32_t version, uint32_t reserved) {
  if (version != kNetLinkVersion || reserved != 0) return nullptr;
  return new (std::nothrow) PosixNetLink(sink);
}

}  // namespace platform

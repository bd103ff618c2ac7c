// The network link over a POSIX TCP socket with one reader thread.
//
// The reader thread connects (non-blocking, so Close can interrupt it),
// reports the outcome, then waits in poll() for data or for the wake pipe
// that Close writes to. The socket is closed only by the owner's thread once
// the reader has been joined, so a send racing a close meets a shut-down
// socket, never a reused descriptor.

#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <thread>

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
    try {
      reader_ = std::thread([this, port, h = std::string(host)] { ReaderMain(port, h); });
    } catch (...) {
      return false;
    }
    return true;
  }

  void Close() override {
    closing_ = true;
    const int fd = fd_.load();
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
    if (wake_[1] >= 0) {
      const char byte = 1;
      [[maybe_unused]] ssize_t n = ::write(wake_[1], &byte, 1);
    }
  }

  int Send(const void* data, size_t length, int /*flags*/) override {
    std::lock_guard guard(sendLock_);
    const int fd = fd_.load();
    if (fd < 0 || !connected_ || closing_ || peerClosed_) return -1;
    const auto* p = static_cast<const uint8_t*>(data);
    size_t left = length;
    while (left > 0) {
      const ssize_t n = ::send(fd, p, left, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return -1;
      p += n;
      left -= static_cast<size_t>(n);
    }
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
      pollfd fds[2] = {{fd_.load(), POLLIN, 0}, {wake_[0], POLLIN, 0}};
      const int ready = ::poll(fds, 2, -1);
      if (ready < 0) {
        if (errno == EINTR) continue;
        closeCode_ = errno;
        peerClosed_ = true;
        break;
      }
      if (fds[1].revents != 0 || closing_) return;
      if (fds[0].revents == 0) continue;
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
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);  // sends block until done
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
  std::mutex sendLock_;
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

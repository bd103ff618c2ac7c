/*
 * Answers HTTP requests over loopback from one background thread that takes connections in turn.
 * Run accepts a connection, Answer reads a request from it, records it and picks the page, and
 * Write takes over for answers produced piece by piece. The test's thread fills the page map and
 * reads the recorded requests while the server runs, so both are touched under the mutex; the
 * counters and the stop flag are atomics. The listener and the port are set before the thread
 * starts.
 */
#include "tests/support/LoopbackHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>

#include <cstdlib>
#include <cstring>

namespace testing_support {

namespace {

// The client closed its side or reset the connection (after its request it
// sends nothing more), waiting up to waitMs for it.
bool ClientGone(int connection, int waitMs) {
  pollfd p{connection, POLLIN | POLLRDHUP, 0};
  if (poll(&p, 1, waitMs) <= 0) return false;
  if (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) return true;
  char c;
  // The peek leaves the byte in the socket; a result of 0 is the client's orderly close.
  return recv(connection, &c, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

// Loops because send may take only part of the text. MSG_NOSIGNAL turns a write to a closed
// connection into an error return; otherwise SIGPIPE could end the test process.
bool SendAll(int connection, const std::string& text) {
  size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

LoopbackHttp::LoopbackHttp() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port is still 0 at bind, so the system picks a free one, and getsockname reads it back.
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(listener_);
    // Makes Ok() false and keeps the destructor from closing the descriptor again.
    listener_ = -1;
    return;
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Run(); });
}

LoopbackHttp::~LoopbackHttp() {
  stop_.store(true);
  // Joined before the listener closes, since Run polls it. An idle Run sees the flag within about
  // 50 ms; a request being read can hold the join longer.
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
}

std::string LoopbackHttp::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttp::Serve(const std::string& path, const std::string& body, const std::string& type,
                         const std::string& extraHeaders) {
  std::lock_guard<std::mutex> guard(lock_);
  Page page;
  page.type = type;
  page.body = body;
  page.extraHeaders = extraHeaders;
  pages_[path] = std::move(page);
}

void LoopbackHttp::ServeAnswer(const std::string& path, const std::string& head, NextPiece next) {
  std::lock_guard<std::mutex> guard(lock_);
  Page page;
  page.head = head;
  // Write calls next without a check, so a null one becomes a body that ends at once. Answer
  // recognises this kind of page by its non-empty head.
  page.next = next ? std::move(next) : [](std::string*) { return false; };
  pages_[path] = std::move(page);
}

void LoopbackHttp::ServeStatus(const std::string& path, int status, const std::string& body,
                               const std::string& extraHeaders) {
  std::lock_guard<std::mutex> guard(lock_);
  Page page;
  page.type = "text/html; charset=utf-8";
  page.body = body;
  page.extraHeaders = extraHeaders;
  page.status = status;
  pages_[path] = std::move(page);
}

std::vector<std::string> LoopbackHttp::Paths() const {
  std::lock_guard<std::mutex> guard(lock_);
  std::vector<std::string> paths;
  for (const Request& r : received_) paths.push_back(r.path);
  return paths;
}

std::vector<LoopbackHttp::Request> LoopbackHttp::Received() const {
  std::lock_guard<std::mutex> guard(lock_);
  return received_;
}

std::string LoopbackHttp::Request::Header(const std::string& name) const {
  // Starting at the first line break skips the request line.
  size_t at = head.find("\r\n");
  while (at != std::string::npos) {
    const size_t begin = at + 2, end = head.find("\r\n", begin);
    const std::string line = head.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    const size_t colon = line.find(':');
    // Comparing the colon's position with the name's length demands the whole name:
    // "Content-Length: 5" has its colon at 14, so "Content" does not match.
    if (colon == name.size() && strncasecmp(line.c_str(), name.c_str(), name.size()) == 0) {
      const size_t value = line.find_first_not_of(" \t", colon + 1);
      return value == std::string::npos ? std::string() : line.substr(value);
    }
    at = end;
  }
  return {};
}

void LoopbackHttp::Run() {
  while (!stop_.load()) {
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    // Counted before anything is read, so silent connections are included.
    ++connections_;
    Answer(connection);
    close(connection);
  }
}

void LoopbackHttp::Answer(int connection) {
  std::string text;
  char buffer[4096];
  auto more = [&] {
    pollfd p{connection, POLLIN, 0};
    if (poll(&p, 1, 2000) <= 0) return false;
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    text.append(buffer, static_cast<size_t>(n));
    return true;
  };
  size_t headEnd;
  while ((headEnd = text.find("\r\n\r\n")) == std::string::npos && text.size() < 65536)
    if (!more()) return;
  if (headEnd == std::string::npos) return;
  Request request;
  request.head = text.substr(0, headEnd);
  // The body, as long as the head says.
  const size_t length = std::strtoul(request.Header("Content-Length").c_str(), nullptr, 10);
  // With headEnd at 35 and a length of 5, reading goes on until text holds 44 bytes. A missing
  // Content-Length gives 0; the 1 MiB bound covers head and body together.
  while (text.size() - headEnd - 4 < length && text.size() < (1u << 20))
    if (!more()) return;
  request.body = text.substr(headEnd + 4, length);
  const size_t space = text.find(' ');
  // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, giving the path "/a?x=1"; the page
  // lookup uses "/a".
  const size_t end = space == std::string::npos ? space : text.find(' ', space + 1);
  request.method = space == std::string::npos ? "" : text.substr(0, space);
  request.path = end == std::string::npos ? "" : text.substr(space + 1, end - space - 1);
  ++requests_;
  Page page;
  page.type = "text/plain";
  page.body = "not found";
  page.status = 404;
  {
    std::lock_guard<std::mutex> guard(lock_);
    received_.push_back(request);
    auto it = pages_.find(request.path.substr(0, request.path.find('?')));  // a query does not change the page
    // Copied so that the answer is sent, and next called, without holding the lock.
    if (it != pages_.end()) page = it->second;
  }
  if (!page.head.empty()) {
    Write(connection, page.head, page.next);
    return;
  }
  const std::string status =
      std::to_string(page.status) + (page.status == 200 ? " OK" : page.status == 404 ? " Not Found" : " Answer");
  const std::string answer = "HTTP/1.1 " + status + "\r\nContent-Type: " + page.type +
                             "\r\nContent-Length: " + std::to_string(page.body.size()) +
                             "\r\nConnection: close\r\nCache-Control: no-store\r\n" + page.extraHeaders + "\r\n" +
                             page.body;
  SendAll(connection, answer);
}

void LoopbackHttp::Write(int connection, const std::string& head, const NextPiece& next) {
  // No length is announced: the body ends when Run closes the connection.
  if (!SendAll(connection, head + "Connection: close\r\n\r\n")) {
    ++abandoned_;
    return;
  }
  std::string piece;
  while (!stop_.load()) {
    piece.clear();
    if (!next(&piece)) return;
    // An empty piece: the client is watched until the next one is asked.
    if (ClientGone(connection, piece.empty() ? 10 : 0) || (!piece.empty() && !SendAll(connection, piece))) {
      ++abandoned_;
      return;
    }
  }
}

}  // namespace testing_support

#include "tests/support/LoopbackHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace testing_support {

LoopbackHttp::LoopbackHttp() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(listener_);
    listener_ = -1;
    return;
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Run(); });
}

LoopbackHttp::~LoopbackHttp() {
  stop_.store(true);
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
}

std::string LoopbackHttp::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttp::Serve(const std::string& path, const std::string& body, const std::string& type) {
  std::lock_guard<std::mutex> guard(lock_);
  pages_[path] = {type, body};
}

std::vector<std::string> LoopbackHttp::Paths() const {
  std::lock_guard<std::mutex> guard(lock_);
  return paths_;
}

void LoopbackHttp::Run() {
  while (!stop_.load()) {
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    ++connections_;
    Answer(connection);
    close(connection);
  }
}

void LoopbackHttp::Answer(int connection) {
  std::string request;
  char buffer[4096];
  // The head is enough: the pages are fetched with GET.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    pollfd p{connection, POLLIN, 0};
    if (poll(&p, 1, 2000) <= 0) return;
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    request.append(buffer, static_cast<size_t>(n));
  }
  ++requests_;
  const size_t space = request.find(' ');
  const size_t end = space == std::string::npos ? space : request.find(' ', space + 1);
  std::string path = end == std::string::npos ? "" : request.substr(space + 1, end - space - 1);
  std::string type, body, status = "200 OK";
  {
    std::lock_guard<std::mutex> guard(lock_);
    paths_.push_back(path);
    auto it = pages_.find(path.substr(0, path.find('?')));  // a query does not change the page
    if (it == pages_.end()) {
      status = "404 Not Found";
      type = "text/plain";
      body = "not found";
    } else {
      type = it->second.first;
      body = it->second.second;
    }
  }
  const std::string answer = "HTTP/1.1 " + status + "\r\nContent-Type: " + type +
                             "\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\nConnection: close\r\nCache-Control: no-store\r\n\r\n" + body;
  size_t sent = 0;
  while (sent < answer.size()) {
    const ssize_t n = send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace testing_support

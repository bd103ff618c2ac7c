#pragma once
// A small HTTP server on 127.0.0.1 for the web view tests and benchmarks:
// serves the pages it is given, answers 404 for anything else, and counts
// every connection and every request it sees (path by path). One connection
// at a time, closed after each answer.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackHttp {
 public:
  LoopbackHttp();
  ~LoopbackHttp();
  LoopbackHttp(const LoopbackHttp&) = delete;
  LoopbackHttp& operator=(const LoopbackHttp&) = delete;

  bool Ok() const { return listener_ >= 0; }
  uint16_t Port() const { return port_; }
  // "http://127.0.0.1:PORT" + path.
  std::string Url(const std::string& path) const;
  void Serve(const std::string& path, const std::string& body, const std::string& type = "text/html; charset=utf-8");

  int Requests() const { return requests_.load(); }
  // Connections accepted, those that never sent a request (opened ahead of
  // a load) too.
  int Connections() const { return connections_.load(); }
  std::vector<std::string> Paths() const;

 private:
  void Run();
  void Answer(int connection);

  int listener_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::atomic<int> connections_{0};
  mutable std::mutex lock_;
  std::map<std::string, std::pair<std::string, std::string>> pages_;
  std::vector<std::string> paths_;
  std::thread thread_;
};

}  // namespace testing_support

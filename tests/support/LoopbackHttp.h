#pragma once
// A small HTTP server on 127.0.0.1 for the web view tests and benchmarks:
// serves the pages it is given (with header lines and a status of their
// own, such as cookies or an error) and answers written as they go,
// answers 404 for anything else, and keeps every request it sees (method,
// path, head and body) and counts every connection. One connection at a time, closed after each answer.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackHttp {
 public:
  struct Request {
    std::string method, path, head, body;
    // A header's value (the name in any case); empty when absent.
    std::string Header(const std::string& name) const;
  };

  LoopbackHttp();
  ~LoopbackHttp();
  LoopbackHttp(const LoopbackHttp&) = delete;
  LoopbackHttp& operator=(const LoopbackHttp&) = delete;

  bool Ok() const { return listener_ >= 0; }
  uint16_t Port() const { return port_; }
  // "http://127.0.0.1:PORT" + path.
  std::string Url(const std::string& path) const;
  // extraHeaders: whole lines, each ending in "\r\n".
  void Serve(const std::string& path, const std::string& body, const std::string& type = "text/html; charset=utf-8",
             const std::string& extraHeaders = "");
  // The same with the answer's status (a 404 with a page, a 302 with its
  // Location in extraHeaders).
  void ServeStatus(const std::string& path, int status, const std::string& body,
                   const std::string& extraHeaders = "");

  // An answer written as it goes: head is the status line and the header
  // lines (each ending in "\r\n"; the connection's close is added); next
  // gives the body's following piece: false ends the answer, an empty piece
  // means none yet (asked again shortly). A client that goes away before the
  // end ends the answer there, counted in Abandoned().
  using NextPiece = std::function<bool(std::string* piece)>;
  void ServeAnswer(const std::string& path, const std::string& head, NextPiece next = nullptr);
  int Abandoned() const { return abandoned_.load(); }

  int Requests() const { return requests_.load(); }
  // Connections accepted, those that never sent a request (opened ahead of
  // a load) too.
  int Connections() const { return connections_.load(); }
  std::vector<std::string> Paths() const;
  std::vector<Request> Received() const;

 private:
  void Run();
  void Answer(int connection);
  // Writes a ServeAnswer answer.
  void Write(int connection, const std::string& head, const NextPiece& next);

  int listener_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::atomic<int> connections_{0};
  std::atomic<int> abandoned_{0};
  mutable std::mutex lock_;
  struct Page {
    std::string type, body, extraHeaders;
    std::string head;  // set: an answer written as it goes
    NextPiece next;
    int status = 200;
  };
  std::map<std::string, Page> pages_;
  std::vector<Request> received_;
  std::thread thread_;
};

}  // namespace testing_support

#pragma once
// A listening local (Unix-domain) stream socket that the UI thread polls
// without blocking: one peer at a time, which must run as the same user;
// requests are lines, answers are lines. The socket lives in a folder only
// the user can enter (made with mode 0700 when missing; an existing folder
// that admits anyone else is refused) and has mode 0600.
#include <string>

namespace platform {

class LocalSocketServer {
 public:
  // Longest request line; a longer one drops the peer.
  static constexpr size_t kMaxLine = 1024;

  LocalSocketServer() = default;
  ~LocalSocketServer();
  LocalSocketServer(const LocalSocketServer&) = delete;
  LocalSocketServer& operator=(const LocalSocketServer&) = delete;

  // Creates the socket at the path (native bytes). False with the reason.
  bool Listen(const std::string& path, std::string* error);
  bool IsListening() const { return listener_ >= 0; }
  // Takes a waiting peer when none is connected, then reads what arrived;
  // true with the next whole request line (without its line end). A peer
  // of another user is closed at once; `note` then says why (else empty).
  bool NextLine(std::string* line, std::string* note);
  // Writes the text to the peer (whole, or the peer is dropped).
  void Reply(const std::string& text);
  // Closes the peer and the socket and removes the socket file.
  void Close();

 private:
  void DropPeer();

  int listener_ = -1;
  int peer_ = -1;
  std::string path_;
  std::string pending_;
};

}  // namespace platform

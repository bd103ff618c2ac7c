#pragma once
// Message boxes. The sdl back end shows a real box; the headless back end
// only logs the box to the debugger output and answers its default button.
// Boxes can be suppressed (logged and answered by default) in any back end,
// for unattended runs: SetMessageBoxesSuppressed or VM_NO_MESSAGE_BOX=1.
//
// Flags and answers carry the classic message-box numbers.

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Buttons (low 4 bits).
constexpr uint32_t kMbOk = 0x0;
constexpr uint32_t kMbOkCancel = 0x1;
constexpr uint32_t kMbYesNo = 0x4;
// Icons.
constexpr uint32_t kMbIconError = 0x10;
constexpr uint32_t kMbIconQuestion = 0x20;
constexpr uint32_t kMbIconWarning = 0x30;
constexpr uint32_t kMbIconInformation = 0x40;
// Default button: the second one.
constexpr uint32_t kMbDefButton2 = 0x100;
constexpr uint32_t kMbSystemModal = 0x1000;

// Answers.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

struct MessageBoxRequest {
  void* owner = nullptr;  // owning window, or null
  std::string text;       // GBK
  std::string caption;    // GBK
  uint32_t flags = 0;
};

// Shows the box (or logs it) and answers the button pressed.
int ShowMessageBox(void* owner, const char* gbkText, const char* gbkCaption, uint32_t flags);

// The answer a box gets when nobody can press a button: its default button.
int DefaultMessageBoxAnswer(uint32_t flags);

void SetMessageBoxesSuppressed(bool suppressed);
bool MessageBoxesSuppressed();

// Sees every box before it is shown or logged (tests); an observer that
// answers a value above 0 answers the box in place of the back end. An
// empty function removes it. Answers the previous observer.
using MessageBoxObserver = std::function<int(const MessageBoxRequest&)>;
MessageBoxObserver SetMessageBoxObserver(MessageBoxObserver observer);

}  // namespace platform

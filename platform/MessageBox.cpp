/*
 * Packs each message box into a request, offers it to the observer and, unless that answers above
 * 0, passes it to the headless path (suppressed or headless runs) or to SDL. The suppression flag
 * is atomic and the observer sits behind a mutex, so both can be changed while another thread
 * shows a box.
 */
#include "platform/MessageBox.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/Backend.h"
#include "platform/DebugOutput.h"
#include "platform/headless/HeadlessMessageBox.h"
#include "platform/sdl/SdlMessageBox.h"

namespace platform {
namespace {

std::atomic<bool> g_suppressed{false};

std::mutex& ObserverLock() {
  static std::mutex lock;
  return lock;
}

MessageBoxObserver& Observer() {
  static MessageBoxObserver observer;
  return observer;
}

bool SuppressedByEnvironment() {
  const char* env = std::getenv("VM_NO_MESSAGE_BOX");
  return env && std::strcmp(env, "1") == 0;
}

}  // namespace

int DefaultMessageBoxAnswer(uint32_t flags) {
  // The masks keep icon bits out of the choice: 0x124 gives 0x100 (second button) and 4 (yes/no),
  // so the answer is kIdNo, 7.
  bool second = (flags & 0xF00) == kMbDefButton2;
  switch (flags & 0xF) {
    case kMbOkCancel: return second ? kIdCancel : kIdOk;
    case kMbYesNo: return second ? kIdNo : kIdYes;
    default: return kIdOk;
  }
}

int ShowMessageBox(void* owner, const char* gbkText, const char* gbkCaption, uint32_t flags) {
  MessageBoxRequest request;
  request.owner = owner;
  request.text = gbkText ? gbkText : "";
  request.caption = gbkCaption ? gbkCaption : "";
  request.flags = flags;
  MessageBoxObserver observer;
  {
    std::lock_guard<std::mutex> guard(ObserverLock());
    // Copied so that the observer runs without the lock; it may then show a box or replace the
    // observer itself without deadlocking on the non-recursive mutex.
    observer = Observer();
  }
  if (observer) {
    int answer = observer(request);
    if (answer > 0) return answer;
  }
  if (g_suppressed.load() || SuppressedByEnvironment() || CurrentBackend() == Backend::Headless)
    return HeadlessShowMessageBox(request);
  return SdlShowMessageBox(request);
}

void SetMessageBoxesSuppressed(bool suppressed) { g_suppressed.store(suppressed); }
bool MessageBoxesSuppressed() { return g_suppressed.load() || SuppressedByEnvironment(); }

MessageBoxObserver SetMessageBoxObserver(MessageBoxObserver observer) {
  std::lock_guard<std::mutex> guard(ObserverLock());
  MessageBoxObserver previous = std::move(Observer());
  Observer() = std::move(observer);
  return previous;
}

}  // namespace platform

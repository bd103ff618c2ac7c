/*
 * Carries an application from engine startup through its message loop to shutdown. Initialize must
 * succeed before Run, and Release undoes its steps in reverse order. The hooks here are neutral
 * defaults: OnInit succeeds, OnIdle asks for no more idle time and PreTranslateMessage lets each
 * message go on to dispatch.
 */
#include "engine/BaseApp.h"

#include "engine/LogFile.h"
#include "engine/gui/GuiShell.h"
#include "engine/gui/InputMethod.h"
#include "engine/resources/ResourceManager.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"

using namespace platform;

const RuntimeClass BaseApp::kRuntimeClass = {"BaseApp", 4, nullptr};

const RuntimeClass* BaseApp::GetRuntimeClass() const { return &kRuntimeClass; }
BaseApp::~BaseApp() = default;
int BaseApp::OnInit() { return 1; }
int BaseApp::OnIdle(int32_t) { return 0; }
int BaseApp::PreTranslateMessage(Message*) { return 0; }
// Returns 0 for messages that must not restart idle work, such as mouse moves and paints, which
// can arrive in a steady stream.
int BaseApp::IsIdleMessage(const Message* m) {
  return m->message != WM_MOUSEMOVE && m->message != WM_NCMOUSEMOVE && m->message != WM_PAINT &&
         m->message != 0x118;
}
void BaseApp::OnRelease() {}

int BaseApp::Initialize(void* instance, const EngineOptions* options, const char* banner) {
  if (!banner || !*banner) banner = "PELK'S VURIVIRE CLIENT.";
  if (!EngineStartup(kEngineInterfaceVersion, instance, options, banner)) return 0;
  // A missing input method is only logged; the other failures here end startup with 0.
  if (!LoadImeModule()) WriteLog(0, "BaseApp::Initialize() => Can't load input method module.");
  if (!GetResourceManager().Init()) {
    WriteLog(0, "BaseApp::Initialize() => Can't create resource manager.");
    return 0;
  }
  if (!OnInit()) {
    WriteLog(0, "BaseApp::Initialize() => Can't initialize global resources.");
    return 0;
  }
  return 1;
}

int BaseApp::Run(void* mainWindow) {
  if (mainWindow && IsLiveWindow(mainWindow)) {
    if (!SetMainWindow(mainWindow)) WriteLog(0, "BaseApp::Run() => Non-standard BaseWnd window.");
  }
  if (!GetMainWindow()) {
    WriteLog(0, "BaseApp::Run() => Has no main window.");
    // The loop below still runs, and GetMessage then returns 0 for the quit message, so Run ends
    // with exit code 0.
    PostQuitMessage(0);
  }
  MessageQueue& queue = GetMessageQueue();
  bool idle = true;
  int32_t idleCount = 0;
  for (;;) {
    Message m;
    // Peek leaves the message queued for GetMessage. OnIdle gets 0, 1, 2 and so on until it
    // returns 0 or a message arrives.
    while (idle && !queue.Peek(&m, nullptr, false)) {
      if (!OnIdle(idleCount++)) idle = false;
    }
    int got = queue.GetMessage(&m);
    if (got < 0) {
      WriteLog(0, "BaseApp::Run() => GetMessage returned -1 (error).");
      continue;
    }
    if (got == 0) return static_cast<int>(m.wparam);
    if (!PreTranslateMessage(&m)) queue.Dispatch(m);
    // Checked even when PreTranslateMessage consumed the message, so handled keys also start a new
    // idle round from 0.
    if (IsIdleMessage(&m)) {
      idle = true;
      idleCount = 0;
    }
  }
}

void BaseApp::Release(const char* closingText) {
  DestroyAllGuiShells();
  OnRelease();
  GetResourceManager().ReleaseAll();
  UnloadImeModule();
  EngineShutdown(closingText && *closingText ? closingText : "Successful release.");
}

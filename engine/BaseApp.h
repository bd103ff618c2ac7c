#pragma once
// The application: starts the engine, runs the UI thread's message loop
// with idle processing and tears everything down in a fixed order.
#include <cstdint>

#include "engine/EngineStartup.h"
#include "engine/gui/RuntimeClass.h"
#include "platform/MessageQueue.h"

class BaseApp {
 public:
  static const RuntimeClass kRuntimeClass;

  BaseApp() = default;
  BaseApp(const BaseApp&) = delete;
  BaseApp& operator=(const BaseApp&) = delete;

  virtual const RuntimeClass* GetRuntimeClass() const;
  virtual ~BaseApp();
  virtual int OnInit();
  virtual int OnIdle(int32_t idleCount);
  virtual int PreTranslateMessage(platform::Message* message);
  virtual int IsIdleMessage(const platform::Message* message);
  virtual void OnRelease();

  int Initialize(void* instance, const EngineOptions* options, const char* banner);
  int Run(void* mainWindow);
  void Release(const char* closingText);
};

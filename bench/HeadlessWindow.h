// A window on the headless back end with an injected tick, for benchmarks
// of controls that need a shell to live in and a clock they can step.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/BaseWnd.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/resources/ResourceManager.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/MessageQueue.h"

struct HeadlessWindow {
  std::atomic<uint32_t> tick{1000};
  BaseWnd wnd;

  HeadlessWindow(const char* name, int width, int height) {
    platform::SelectBackend("headless");
    StartGraphics();
    GetResourceManager().Init();
    platform::InjectTickCount(&tick);
    wnd.Create(name, width, height, 0x1601, nullptr);
  }
  ~HeadlessWindow() {
    wnd.Destroy();
    platform::GetMessageQueue().Reset();
    platform::InjectTickCount(nullptr);
  }
  HeadlessWindow(const HeadlessWindow&) = delete;
  HeadlessWindow& operator=(const HeadlessWindow&) = delete;
};

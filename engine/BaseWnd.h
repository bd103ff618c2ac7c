#pragma once
// A top-level window as the program sees it: it creates the window object
// that does the work, starts its frame cycle and answers the window
// object's questions through its virtual operations.
#include <cstdint>

#include "engine/gui/RuntimeClass.h"

class GuiShell;
struct WindowCreateRecord;

class BaseWnd {
 public:
  static const RuntimeClass kRuntimeClass;

  BaseWnd() = default;
  BaseWnd(const BaseWnd&) = delete;
  BaseWnd& operator=(const BaseWnd&) = delete;

  virtual const RuntimeClass* GetRuntimeClass() const;
  virtual ~BaseWnd();
  virtual const char* GetWindowClassName();
  virtual void PreCreateWindow(WindowCreateRecord* record);
  virtual int OnLoadResources(GuiShell* shell);
  virtual int OnInitFrameworks(GuiShell* shell);
  virtual int OnShowWindow(GuiShell* shell);
  virtual int OnClose(GuiShell* shell);

  void* Create(const char* caption, int32_t width, int32_t height, uint32_t style, void* parent);
  int Start(uint32_t clearColour, uint32_t fps, uint32_t waitSleep, uint32_t checkSleep);
  int Move(int32_t x, int32_t y, int32_t width, int32_t height, int redraw, int client);
  int Destroy();
  void* GetHwnd() const { return window_; }
  // The window object of the live window, or null.
  GuiShell* GetShell() const;

 private:
  void* window_ = nullptr;
};

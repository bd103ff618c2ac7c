#pragma once
// One layout section under a headless window: the host GUI fills the window
// and lays the section out again whenever its size changes; frames are run
// by hand; events can be printed as they arrive.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/BaseWnd.h"
#include "tools/layout_probe/MouseScript.h"
#include "ui/binding/UiEvents.h"

class ControlLibrary;
class GuiShell;
class GUI;

class ProbeSession : public UiEventSink {
 public:
  ProbeSession();
  ~ProbeSession() override;

  bool Open(int32_t width, int32_t height);
  bool Load(const std::string& file, const std::string& key);
  void Frame();
  // Runs the steps, a frame after each; false for a step it cannot do.
  bool Run(const std::vector<MouseStep>& steps);
  // Sends a UI command with its record (written back in place by the
  // question commands); answers the facade's answer.
  int Command(uint32_t code, std::vector<uint8_t>& record);
  // The control of the keyword takes the window's message-hook role: it
  // sees every window message first. False when there is no such control.
  bool SetHook(const std::string& keyword);
  std::string Dump() const;
  // The screen lint's faults in what the window shows (ScreenLint.h).
  std::vector<std::string> Lint() const;
  bool SavePng(const std::string& path);
  void PrintEvents(bool on) { printEvents_ = on; }

  int OnEvent(intptr_t sender, uint32_t code, void* data, uint32_t size) override;

 private:
  void Mouse(uint32_t message, int32_t x, int32_t y);
  void Resize(int32_t width, int32_t height);

  BaseWnd wnd_;
  GuiShell* shell_ = nullptr;
  GUI* host_ = nullptr;
  std::unique_ptr<ControlLibrary> library_;
  bool printEvents_ = false;
};

#pragma once
// The engine demo's screen, built from the demo pack's assets: a nine-piece
// frame, GBK labels (a title, a line cut with "...", a paragraph broken at
// the label's width), an edit box you can type Chinese into and an animated
// button that clicks and shows what was typed.
#include <cstdint>
#include <string>

#include "engine/graphics/GraphicsApi.h"

class GUI;
class GuiShell;
class DemoEditBox;
class uiTextCtrl;

class DemoScreen {
 public:
  static constexpr int32_t kWidth = 480;
  static constexpr int32_t kHeight = 320;

  ~DemoScreen();
  // Attaches the demo pack (relative paths: beside the program) with the
  // pack password setting and loads its resource index.
  static bool LoadAssets(const char* packPath);
  // Adds the screen's controls to the window's root; false when the assets
  // or the fonts are missing.
  bool Build(GUI* root);
  // Why the last LoadAssets or Build failed, for the user ("" when none did).
  static const std::string& FailureReason();
  DemoEditBox* EditBox() const { return edit_; }
  // Shows the edit box's text in the status line (the button does this).
  void Submit();
  // Types UTF-8 text into the edit box as the keyboard would, then submits.
  void TypeAndSubmit(const char* utf8);
  // The scripted run of a headless picture: one frame, the typing, then
  // the given number of frames, each a tick of 1/30 s and a render.
  void RunScripted(GuiShell* shell, const char* utf8, int frames);
  const char* StatusText() const;

 private:
  FontHandle titleFont_ = 0;
  FontHandle textFont_ = 0;
  DemoEditBox* edit_ = nullptr;
  uiTextCtrl* status_ = nullptr;
};

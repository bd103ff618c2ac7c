#pragma once
// What the two web-view controls share: a web view of one kind in a host
// rectangle kept over the control - at its window position, inset by an
// offset at the top-left and an end offset at the bottom-right - following
// the control's position, size and visibility (its parents' included: a
// hidden parent hides the view). The view draws over the control's own
// background, and goes with the control. A press in the view gives the
// control the focus, whose keys go on to the view.
#include <cstdint>

#include "engine/gui/GUI.h"
#include "framework/browser/WebView.h"

class WebViewControl : public GUI {
 public:
  ~WebViewControl() override;
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void OnMoved(int32_t x, int32_t y) override;
  void OnSize(int32_t width, int32_t height) override;
  void OnShow(int visible) override;
  void OnParentShow(int visible) override;
  void OnDragging(GuiPoint* position) override;
  // The engine's new pixels mark the control for drawing.
  int OnTick(float elapsed) override;
  // Input goes on to the page.
  void OnMouseMove(int32_t x, int32_t y) override;
  void OnLButton(int32_t x, int32_t y, int32_t action) override;
  void OnRButton(int32_t x, int32_t y, int32_t action) override;
  void OnMButton(int32_t x, int32_t y, int32_t action) override;
  void OnMouseWheel(int32_t x, int32_t y, int up) override;
  void OnKeyDown(uintptr_t wparam, intptr_t lparam) override;
  void OnKeyUp(uintptr_t wparam, intptr_t lparam) override;
  void OnChar(uintptr_t wparam, intptr_t lparam) override;

  const WebHostWindow& Host() const { return host_; }
  WebView* View() const { return view_; }

 protected:
  // Makes the view and creates it in the host with the sink; false (and no
  // view) when either fails.
  bool CreateView(WebViewKind kind, WebViewSink* sink);
  void DestroyView();
  // Places the host and then the view inside it.
  void Place();
  // Marks the control for redrawing when the view changed; answers result.
  int Changed(int result) {
    if (result) Invalidate(nullptr, 0);
    return result;
  }
  // Where the view goes inside its host.
  virtual Rect ViewPlace() const = 0;
  // A button's press or release at (x, y) of the control, for the page.
  void ForwardButton(uint32_t button, int32_t x, int32_t y, int32_t action);

  GuiPoint offset_{};
  GuiPoint endOffset_{};

 private:
  WebHostWindow host_;
  WebView* view_ = nullptr;
  unsigned char leadByte_ = 0;  // the first half of a typed GBK character
};

// True when the control and all its parents are visible.
bool IsShownWithParents(const GUI& control);

/*
 * Turns a message box request into an SDL box and answers the id of the button pressed. Text and
 * caption go from GBK to UTF-8, and two digits of the flags choose icon and buttons: 0x31 splits
 * into 0x30 and 0x1.
 */
#include "platform/sdl/SdlMessageBox.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/TextCodec.h"
#include "platform/headless/HeadlessMessageBox.h"

namespace platform {

int SdlShowMessageBox(const MessageBoxRequest& request) {
  std::string text = GbkToUtf8(request.text);
  std::string caption = GbkToUtf8(request.caption);
  Uint32 kind = SDL_MESSAGEBOX_INFORMATION;
  uint32_t icon = request.flags & 0xF0;
  if (icon == kMbIconError) kind = SDL_MESSAGEBOX_ERROR;
  if (icon == kMbIconWarning) kind = SDL_MESSAGEBOX_WARNING;

  std::vector<SDL_MessageBoxButtonData> buttons;
  int defaultAnswer = DefaultMessageBoxAnswer(request.flags);
  auto add = [&](int id, const char* label) {
    Uint32 bflags = 0;
    if (id == defaultAnswer) bflags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (id == kIdCancel || id == kIdNo) bflags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    buttons.push_back({bflags, id, label});
  };
  switch (request.flags & 0xF) {
    case kMbOkCancel: add(kIdOk, "OK"); add(kIdCancel, "Cancel"); break;
    case kMbYesNo: add(kIdYes, "Yes"); add(kIdNo, "No"); break;
    default: add(kIdOk, "OK"); break;
  }
  // The struct only points at caption, text and buttons, so all three must stay alive and
  // unchanged until the box closes.
  SDL_MessageBoxData data{};
  data.flags = kind;
  data.window = static_cast<SDL_Window*>(nullptr);
  data.title = caption.c_str();
  data.message = text.c_str();
  data.numbuttons = static_cast<int>(buttons.size());
  data.buttons = buttons.data();
  int pressed = 0;
  // pressed starts at 0, so a box that ends without a positive id falls back too.
  if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed <= 0) return HeadlessShowMessageBox(request);
  return pressed;
}

}  // namespace platform

/*
 * Binds the one-line text input and the blog post editor to their layout records. For the input,
 * CreateSelf makes a font, copies the record's limits, flags and colours into the control, then
 * sets its text and may ask for the focus; the font in font_ belongs to the binder until
 * ReleaseFont destroys it. For the blog editor, Send packs a finished post into a UiBlogPost and
 * hands it to the event sink, keeping the outcome for GetLastSendResult.
 */
#include "ui/binding/text/EditBindings.h"

#include "engine/gui/uiTextCtrl.h"
#include "ui/binding/BindingRegistry.h"
#include "ui/binding/GuiTypeNames.h"
#include "ui/binding/LayoutParsers.h"
#include "ui/binding/UiEvents.h"

namespace {

using E = CfgEditCtrl;
const TypeAttribute<CfgEditCtrl> kEditAttributes[] = {
    {"Text", ParseString, &E::Text, ""},
    {"LineLimit", ParseInt, &E::LineLimit, "512"},
    {"PasswordChar", ParseChar, &E::PasswordChar, "*"},
    {"Encrypt", ParseBool, &E::Encrypt, "0"},
    {"Modified", ParseBool, &E::Modified, "0"},
    {"NoHideSel", ParseBool, &E::NoHideSel, "1"},
    {"ReadOnly", ParseBool, &E::ReadOnly, "0"},
    {"CaretColor", ParseColor, &E::CaretColor, "0xFF000000"},
    {"TextColor", ParseColor, &E::TextColor, "0xFF000000"},
    {"SelectColor", ParseColor, &E::SelectColor, "0xFF00FF00"},
    {"SelBackColor", ParseColor, &E::SelBackColor, "0xFF000000"},
    {"FontName", ParseString, &E::FontName, "宋体"},
    {"FontSize", ParseInt, &E::FontSize, "12"},
    {"Style", ParseColor, &E::Style, "0"},
    {"StyleEx", ParseColor, &E::StyleEx, "0"},
    {"FocusActive", ParseBool, &E::FocusActive, "0"},
};
const TypeAttribute<CfgBlogEdit> kBlogAttributes[] = {
    {"Vertical", ParseBool, &CfgBlogEdit::Vertical, "0"},
    {"TextColor", ParseColor, &CfgBlogEdit::TextColor, "0xFFFF0000"},
};

}  // namespace

std::span<const TypeAttribute<CfgEditCtrl>> CfgEditCtrl::Table() { return kEditAttributes; }
std::span<const TypeAttribute<CfgBlogEdit>> CfgBlogEdit::Table() { return kBlogAttributes; }

// The base control is still whole while this body runs, so ReleaseFont can call SetFont on it.
// After an OnRelease font_ is already 0 and nothing is destroyed twice.
EditCtrlBinder::~EditCtrlBinder() { ReleaseFont(); }

// The control never keeps the handle: it falls back to the window's font.
void EditCtrlBinder::ReleaseFont() {
  if (!font_) return;
  SetFont(0, 0);
  DestroyXFont(font_);
  font_ = 0;
}

int EditCtrlBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgEditCtrl*>(record);
  return BuildSelf(
      record, parent, {}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); }, NoSettings,
      [&] {
        // font_ is overwritten next, so a font from an earlier CreateSelf must go first or its
        // handle would be lost.
        ReleaseFont();
        font_ = CreateXFont(cfg->FontName.c_str(), cfg->FontSize, static_cast<uint32_t>(cfg->Style),
                            static_cast<uint32_t>(cfg->StyleEx));
        SetLineLimit(cfg->LineLimit);
        SetPasswordChar(static_cast<char>(cfg->PasswordChar));
        SetEncrypt(cfg->Encrypt);
        SetModified(cfg->Modified);
        SetNoHideSel(cfg->NoHideSel);
        SetReadOnly(cfg->ReadOnly);
        // Colours sit in signed fields: 0xFF000000 is held as -16777216, and the cast hands on the
        // same 32 bits.
        SetCaretColor(static_cast<Color32>(cfg->CaretColor));
        SetTextColor(static_cast<Color32>(cfg->TextColor));
        SetSelectColor(static_cast<Color32>(cfg->SelectColor));
        SetSelBackColor(static_cast<Color32>(cfg->SelBackColor));
        // A font that cannot be made leaves the window's default font.
        SetFont(font_, 1);
        SetText(cfg->Text.c_str(), -1, 0);
        // The last-pressed role carries the keyboard focus; a later edit
        // asking for it takes it over.
        if (cfg->FocusActive) SetShellRole(kRoleActive);
      });
}

int EditCtrlBinder::OnRelease() {
  ReleaseFont();
  return 1;
}

int BlogEditBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgBlogEdit*>(record);
  return BuildSelf(
      record, parent, {.logAppendFailure = true}, [&] { return CreatePlainOrAnimated(record, parent); },
      [&] {
        if (uiTextCtrl* warning = GetWarning()) warning->SetTextColor(static_cast<Color32>(cfg->TextColor));
      });
}

void BlogEditBinder::Send(const char* screenshotPath, const char* text) {
  // Cleared first, so the early return below leaves 0 rather than the result of an earlier post.
  lastSend_ = 0;
  if (!IsFullyBound()) return;
  UiBlogPost post;
  CopyEventText(post.ScreenshotPath, sizeof post.ScreenshotPath, screenshotPath);
  CopyEventText(post.Text, sizeof post.Text, text);
  // post lives on the stack, so a sink that needs the strings after OnEvent returns must copy
  // them.
  GetEventSink()->OnEvent(GetEventSinkId(), kUiEventBlogPost, &post, sizeof post);
  lastSend_ = 1;
}

void RegisterEditBindings(BindingRegistry& registry) {
  registry.Add<CfgEditCtrl, EditCtrlBinder>(kGuiTypeEditCtrl, "EditCtrl");
  registry.Add<CfgBlogEdit, BlogEditBinder>(kGuiTypeBlogEdit, "BlogEdit");
}

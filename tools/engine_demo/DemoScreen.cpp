/*
 * Loads the demo's pack, builds its controls under a given root and shows the submitted text in a
 * status label. LoadAssets comes before Build, whose frames and button name animations listed in
 * the pack's index. The button, the enter key and TypeAndSubmit all lead to Submit, which reads
 * the edit box and writes the label. LoadAssets and Build clear a shared failure reason when they
 * start and answer false when they fail.
 */
#include "tools/engine_demo/DemoScreen.h"

#include <string>

#include "engine/LogFile.h"
#include "engine/Settings.h"
#include "engine/resources/ArchiveFile.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ResourceManager.h"
#include "platform/TextInput.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiShell.h"
#include "engine/gui/uiStyleCtrl.h"
#include "engine/gui/uiTextCtrl.h"
#include "tools/engine_demo/DemoEditBox.h"

namespace {

// One reason serves all screens, so a later LoadAssets or Build on any of them replaces it.
std::string& Failure() {
  static std::string reason;
  return reason;
}

// Answers false so that a caller can record the reason and return in one statement.
bool Fail(const std::string& reason) {
  Failure() = reason;
  return false;
}

constexpr Color32 kInk = 0xFFF4E7C0;
constexpr Color32 kGoldText = 0xFFFFD75A;

// The demo's button: its animation plays in a loop; a click sounds and
// tells the screen.
class DemoButton : public GUI {
 public:
  explicit DemoButton(DemoScreen* screen) : screen_(screen) {}
  void OnLButton(int32_t x, int32_t y, int32_t action) override {
    if (action == kMouseClick) {
      PlayEffect("click", 100, 0, 1.0f, 0);
      screen_->Submit();
    }
    GUI::OnLButton(x, y, action);
  }

 private:
  // Borrowed, not owned: the screen has to exist for as long as the button can be clicked.
  DemoScreen* screen_;
};

uiTextCtrl* AddLabel(GUI* parent, int32_t x, int32_t y, FontHandle font, Color32 colour, const char* text) {
  auto* label = new uiTextCtrl;
  // A label that was not added has no parent to own it, so it is deleted here. Once AddChild
  // accepts it, the tree keeps it.
  if (!label->Create("label", 1, 1, nullptr, 0) || !parent->AddChild(label, x, y)) {
    delete label;
    return nullptr;
  }
  label->SetFont(font);
  label->SetTextColor(colour);
  label->SetText(text, 0);
  return label;
}

uiStyleCtrl* AddFrame(GUI* parent, int32_t x, int32_t y, int32_t w, int32_t h) {
  auto* frame = new uiStyleCtrl;
  if (!frame->CreateAnimated("frame", "frame9", w, h, nullptr, 0) || !parent->AddChild(frame, x, y)) {
    delete frame;
    return nullptr;
  }
  return frame;
}

}  // namespace

// Only the fonts are released here; the controls are left to the tree they were added to.
DemoScreen::~DemoScreen() {
  DestroyXFont(titleFont_);
  DestroyXFont(textFont_);
}

// A missing font leaves a reason in FailureReason; a control that can't be created or added only
// answers false.
bool DemoScreen::Build(GUI* root) {
  Failure().clear();
  titleFont_ = CreateXFont("黑体", 20, kFontBold | kFontAntiAliased, 0);
  textFont_ = CreateXFont("宋体", 14, kFontAntiAliased, 0);
  if (!titleFont_ || !textFont_) return Fail("no font for the demo's text (install fonts-wqy-zenhei)");
  uiStyleCtrl* back = AddFrame(root, 0, 0, kWidth, kHeight);
  if (!back) return false;

  uiTextCtrl* title = AddLabel(back, 20, 18, titleFont_, kGoldText, "Vellmora麻将 引擎演示");
  if (!title) return false;
  title->SetAutoSize(0);
  title->SetSize(kWidth - 40, 28);
  title->SetLayout(0, 0);

  uiTextCtrl* cut = AddLabel(back, 28, 64, textFont_, kInk, nullptr);
  cut->SetLineLimit(300);
  cut->SetEndEllipsis(1);
  cut->SetText("一行放不下时以省略号结尾：东南西北中发白，一万二万三万四万五万六万七万八万九万", 0);

  uiTextCtrl* paragraph = AddLabel(back, 28, 92, textFont_, kInk, nullptr);
  paragraph->SetAutoSize(0);
  paragraph->SetSize(kWidth - 56, 60);
  paragraph->SetWordBreak(1);
  paragraph->SetText("这一段按标签的宽度换行，绝不把一个汉字拆开。Type in the box below, then press the button.", 0);

  AddLabel(back, 28, 170, textFont_, kInk, "输入：");
  // The box is 250 x 40 and the edit 238 x 28 at (6, 6), which leaves 6 pixels on each side, the
  // width of the border drawn into frame.png.
  uiStyleCtrl* box = AddFrame(back, 80, 160, 250, 40);
  edit_ = new DemoEditBox;
  if (!box || !edit_->Create("edit", 238, 28, nullptr, 0) || !box->AddChild(edit_, 6, 6)) {
    delete edit_;
    // Submit and TypeAndSubmit test this pointer, so it must not keep pointing at the deleted
    // control.
    edit_ = nullptr;
    return false;
  }
  edit_->Model().SetFont(textFont_);
  edit_->Model().SetLineLimit(24);
  edit_->SetOnEnter([this] { Submit(); });

  auto* button = new DemoButton(this);
  if (!button->CreateAnimated("button", "button", 96, 32, nullptr, 0) || !back->AddChild(button, 350, 164)) {
    delete button;
    return false;
  }
  button->SetIgnoreChildren(1);  // its caption is part of the button
  button->PlayAnimation(-1, 1, 1);
  uiTextCtrl* caption = AddLabel(button, 0, 0, textFont_, 0xFFFFFFFF, "确定");
  caption->SetAutoSize(0);
  caption->SetSize(96, 32);
  caption->SetLayout(0, 0);

  status_ = AddLabel(back, 28, 230, textFont_, kInk, "状态：等待输入");
  status_->SetLineLimit(kWidth - 56);
  status_->SetEndEllipsis(1);
  return true;
}

void DemoScreen::Submit() {
  if (!edit_ || !status_) return;
  const char* text = edit_->Model().GetTextData(0);
  // An empty box is reported with a placeholder in brackets, so a submit still shows a result.
  status_->SetText((std::string("你输入了：") + (*text ? text : "（空）")).c_str(), 0);
  WriteLog(kLogToFile, "Demo => %s", status_->GetText());
}

const std::string& DemoScreen::FailureReason() { return Failure(); }

// The steps depend on each other: the manager has to run before a pack is attached, the index is
// read from the pack, and preloading works on what the index listed. Any failure stops the rest.
bool DemoScreen::LoadAssets(const char* packPath) {
  Failure().clear();
  ResourceManager& resources = GetResourceManager();
  if (!resources.IsInitialised() && !resources.Init()) return Fail("the resource manager does not start");
  const std::string password = GetPackPassword();
  if (password.empty()) {
    return Fail(std::string("no pack password for ") + packPath + ": set " + kPackPasswordEnv + " or " +
                kPackPasswordKey + " in the [" + kSettingsSection + "] section of " + kSettingsFile);
  }
  if (!AttachPack(packPath, password.c_str(), 0)) {
    WriteLog(kLogToFileAndDebugger, "Demo => Can't attach the demo pack \"%s\".", packPath);
    return Fail(std::string("cannot open the demo pack ") + packPath);
  }
  if (!LoadResourceIndex("Demo.xml", 0, password.c_str(), 0)) {
    // Each entry checks a password against one byte of its own, so one entry
    // lets a wrong password through now and then; any entry refusing it
    // tells a wrong password from a damaged index.
    ArchiveFile pack;
    // Loading has already failed; the pack is opened a second time only to choose the message.
    bool opens = pack.Open(packPath, password.c_str(), 0) && pack.Exists("Demo.xml");
    // Other problems, such as damaged data, leave this true, so the index gets the blame and not
    // the password.
    if (opens)
      for (const ArchiveEntryProblem& problem : pack.TestAll()) opens = opens && problem.reason != "wrong password";
    return Fail(opens ? std::string("cannot read the resource index Demo.xml")
                      : std::string("the pack password does not open ") + packPath);
  }
  return PreloadResources(nullptr, 0) ? true : Fail("cannot load the demo's pictures and sounds");
}

void DemoScreen::TypeAndSubmit(const char* utf8) {
  if (!edit_) return;
  edit_->SetShellRole(kRoleFocus);
  // The edit box takes GBK bytes, so the UTF-8 text is converted first. It goes in at the caret,
  // and text already in the box stays.
  edit_->TypeText(platform::TypedTextToGbk(utf8 ? utf8 : "").c_str());
  Submit();
}

void DemoScreen::RunScripted(GuiShell* shell, const char* utf8, int frames) {
  shell->Render();
  TypeAndSubmit(utf8);
  // Each step is a thirtieth of a second, so 30 frames advance the controls by one second. With 0
  // frames the typed text is submitted but not rendered here.
  for (int i = 0; i < frames; ++i) {
    shell->TickTree(1.0f / 30);
    shell->Render();
  }
}

// Empty until Build has made the status label.
const char* DemoScreen::StatusText() const { return status_ ? status_->GetText() : ""; }

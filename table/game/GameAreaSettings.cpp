// The game area's settings (Config.ini [GAME]), the settings box, the
// window's always-on-top and flash, and the screenshot of the game view.
#include <cstdio>
#include <ctime>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Surface.h"
#include "platform/FileSystem.h"
#include "table/game/GameAreaGui.h"
#include "table/game/GameAreaServices.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiPushButton.h"

namespace {
constexpr int32_t kMaximizeButton = 504;
constexpr uint8_t kJpegFormat = '$';
constexpr uint32_t kShotLineColour = 0xFFFFFF;

// Null for a missing control and for one of another class, so the cast is made only after the
// class check and callers need just one null test.
uiPushButton* AsPush(GUI* control)
{
    return control != nullptr && control->IsKindOf(&uiPushButton::kRuntimeClass) ? static_cast<uiPushButton*>(control)
                                                                                  : nullptr;
}

// Pointers to controls the host looked up, gathered anew for each call of FindSettingsBox.
struct SettingsBox {
    GUI* box = nullptr;
    uiPushButton* sound = nullptr;
    uiPushButton* animation = nullptr;
    uiPushButton* topmost = nullptr;
    uiPushButton* flash = nullptr;
    // All five must be present. Opening then sets no ticks and accepting changes no setting if the
    // layout lacks one of them.
    bool Complete() const { return box && sound && animation && topmost && flash; }
};

// A name for the shot that no file has yet: the time, then "-1", "-2"...
std::string FreeShotPath(const std::string& folder, const std::string& name)
{
    // If "t.jpg" exists the next try is "t-1.jpg", then "t-2.jpg". The count stops at "-999", so a
    // crowded folder cannot keep the loop running.
    std::string path = folder + "/" + name + ".jpg";
    for (int n = 1; platform::FileExists(path) && n < 1000; ++n)
        path = folder + "/" + name + "-" + std::to_string(n) + ".jpg";
    return path;
}
}  // namespace

// A null host gives a box whose pointers are all null, which Complete() reports as false.
static SettingsBox FindSettingsBox(TableHost* host)
{
    SettingsBox s;
    if (host == nullptr)
        return s;
    s.box = host->FindControl("GV", "MessageBoxSet");
    s.sound = AsPush(host->FindControl("GV", "PushBtnSound"));
    s.animation = AsPush(host->FindControl("GV", "PushBtnAni"));
    s.topmost = AsPush(host->FindControl("GV", "PushBtnWndTop"));
    s.flash = AsPush(host->FindControl("GV", "PushBtnWndHint"));
    return s;
}

// Once called, LoadSettings reads this list and SaveSettings writes to this one path, in place of
// the files beside the program and in the state folder. An empty list counts as set too.
void GameAreaGui::UseSettingsFiles(std::vector<std::string> read, std::string save)
{
    settingsRead_ = std::move(read);
    settingsSave_ = std::move(save);
}

void GameAreaGui::LoadSettings()
{
    // Set ahead of Load, so that a value Load puts there wins over this default.
    settings_.screen = 1;
    settings_.Load(settingsRead_ ? *settingsRead_
                                 : std::vector<std::string>{SettingsFileBesideProgram(), SettingsFileInStateFolder()});
    settingsLoaded_ = true;
    // The snapshot that SaveSettings(true) compares with to tell whether anything changed.
    loadedSettings_ = settings_;
}

// With onlyChanged the write is skipped while the settings equal the snapshot of the last load or
// save; without it they are written even if nothing changed.
void GameAreaGui::SaveSettings(bool onlyChanged)
{
    // Settings never read are not written over the player's file.
    if (!settingsLoaded_ || (onlyChanged && settings_ == loadedSettings_))
        return;
    loadedSettings_ = settings_;
    // Files given through UseSettingsFiles skip both the choice of a target and the copy in the
    // state folder.
    if (settingsRead_) {
        settings_.Save(settingsSave_);
        return;
    }
    const std::string target = SettingsSaveTarget();
    if (!settings_.Save(target))
        return;
    // A copy in the state folder is read over the one beside the program:
    // it must not keep older values.
    const std::string state = SettingsFileInStateFolder();
    // The state folder's file is refreshed only where one exists already; this step does not
    // create it.
    if (target != state && !state.empty() && platform::FileExists(state))
        settings_.Save(state);
}

void GameAreaGui::ApplySettings(bool atStart)
{
    EnableSound(settings_.snd);
    if (GUI* close = Find("KW_TITLE_BAR_BTN_CLOSE"))
        close->EnableSound(settings_.snd);
    if (GUI* framework = services_ != nullptr ? services_->FrameworkGui() : nullptr)
        framework->EnableSound(settings_.snd);
    SetTopmost(settings_.wndTop);
    // The maximize click belongs to the start alone. AcceptSettingsBox passes false, so accepting
    // the box doesn't click that button again.
    if (atStart && settings_.screen == 1 && services_ != nullptr)
        services_->FrameworkClick("Button", kMaximizeButton, "KW_TITLE_BAR_BTN_MAXIMIZE");
}

// Takes the stored number and counts 1 alone as on; a 2 from the settings file would switch it
// off.
void GameAreaGui::SetTopmost(int on)
{
    if (services_ != nullptr)
        services_->SetTopmost(on == 1);
}

void GameAreaGui::FlashIfInBackground()
{
    if (settings_.wndFlash == 1 && services_ != nullptr && !services_->IsForeground())
        services_->FlashWindow();
}

void GameAreaGui::OpenSettingsBox()
{
    const SettingsBox s = FindSettingsBox(host_);
    if (s.Complete()) {
        s.box->Show(1);
        s.box->BringToFront();
        // Each box shows what the setting does: on top and flashing only
        // for exactly 1, as they are applied.
        s.sound->SetChecked(settings_.snd != 0 ? 1 : 0);
        // The tick is the reverse of the number: ani 0 shows as checked, and AcceptSettingsBox
        // turns a checked box back into 0.
        s.animation->SetChecked(settings_.ani == 0 ? 1 : 0);
        s.topmost->SetChecked(settings_.wndTop == 1 ? 1 : 0);
        s.flash->SetChecked(settings_.wndFlash == 1 ? 1 : 0);
    }
    if (host_ != nullptr)
        host_->LayoutControl("", "MessageBoxSet");
}

// Reads the ticks into settings_ first, since both the applying and the saving below work from
// settings_. With an incomplete box it returns before hiding or changing anything.
void GameAreaGui::AcceptSettingsBox()
{
    const SettingsBox s = FindSettingsBox(host_);
    if (!s.Complete())
        return;
    s.box->Show(0);
    settings_.snd = s.sound->GetChecked();
    settings_.ani = s.animation->GetChecked() ? 0 : 1;
    settings_.wndTop = s.topmost->GetChecked();
    settings_.wndFlash = s.flash->GetChecked();
    ApplySettings(false);
    SaveSettings();
}

// Leaves settings_ as it was. Ticks the player changed are overwritten from settings_ when
// OpenSettingsBox next runs.
void GameAreaGui::CancelSettingsBox()
{
    if (GUI* box = host_ != nullptr ? host_->FindControl("GV", "MessageBoxSet") : nullptr)
        box->Show(0);
}

// Returns the file's path, or an empty string if nothing was saved. Once the view and services
// exist, the blog editor opens and the sound plays whether or not the saving worked.
std::string GameAreaGui::TakeScreenshot()
{
    GUI* view = Find("KW_GAME_VIEW");
    if (view == nullptr || services_ == nullptr)
        return {};
    const std::time_t now = services_->Now();
    std::tm local{};
    localtime_r(&now, &local);
    char name[64] = {};
    std::strftime(name, sizeof name, "%Y-%m-%d-%H-%M-%S", &local);
    bool onDesktop = true;
    const std::string folder = services_->DesktopFolder(&onDesktop);
    // No folder means an empty path, which skips the capture below and ends in the failure
    // message.
    std::string path = folder.empty() ? std::string() : FreeShotPath(folder, name);
    bool saved = false;
    // The view's rectangle in the window: what the player sees of the table.
    ISurface* surface = view->GetSurface();
    const Rect rect = view->GetWindowRect();
    if (!path.empty() && surface != nullptr) {
        // The captured texture belongs to this block and is destroyed whether or not it could be
        // written.
        if (const TextureHandle shot = surface->CaptureRect(rect.left, rect.top, rect.Width(), rect.Height())) {
            saved = SaveTexture(shot, path.c_str(), kJpegFormat, 0) != 0;
            DestroyTexture(shot);
        }
    }
    services_->ShowBlogEdit(saved ? path : std::string());
    PlayEffect(kSndFlashlight, 100, 0, 1.0f, 0);
    if (saved) {
        // Without a desktop the picture went to the home folder: the line
        // says so.
        PrintChat((onDesktop ? "【系统提示】图片已保存在桌面上为:" : "【系统提示】图片已保存在主文件夹中为:") + path,
                  kShotLineColour);
        return path;
    }
    WriteLog(kLogToFile, "GameArea => the screenshot %s could not be saved", path.c_str());
    PrintChat("【系统提示】截图保存失败", kShotLineColour);
    return {};
}

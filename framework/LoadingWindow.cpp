/*
 * Shows one bitmap in a popup window during loading. Show lists the file as a texture, creates the
 * window at 320 x 120, takes the picture's size instead if the texture can be set, then centres
 * and starts it. Hide, which the destructor also runs, destroys the window so that a later Show
 * can build a new one.
 */
#include "framework/LoadingWindow.h"

#include "engine/BaseWnd.h"
#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/gui/GuiShell.h"
#include "engine/resources/ResourceManager.h"
#include "engine/resources/ResourceName.h"
#include "platform/Backend.h"
#include "platform/FileSystem.h"
#include "platform/Window.h"

namespace {

constexpr const char kLoadingTexture[] = "Framework.LoadingBitmap";

} // namespace

LoadingWindow::LoadingWindow() = default;
LoadingWindow::~LoadingWindow() { Hide(); }

void LoadingWindow::Show(const std::string& bitmap)
{
    const std::string path = ResolvePath(bitmap);
    const bool found = platform::FileExists(path);
    if (platform::IsHeadless()) {
        WriteLog(kLogToFile, "LoadWnd => %s%s", path.c_str(), found ? "" : " (missing: the window stays empty)");
        return;
    }
    if (window_)
        return;
    int32_t width = 320, height = 120;
    // A texture already listed under this name is not replaced, so a later Show with another path
    // still uses the entry made first.
    const bool listed = found && (ResourceExists(kResTexture, kLoadingTexture) ||
                                  AddResInfo(kResTexture, kLoadingTexture, path.c_str(), 0));
    window_ = std::make_unique<BaseWnd>();
    if (!window_->Create("LoadWnd", width, height, platform::kStylePopup, nullptr)) {
        window_.reset();
        return;
    }
    GuiShell* shell = window_->GetShell();
    auto* picture = new GUI();
    if (!picture->Create("LoadWnd", width, height, nullptr, 0) || !shell->AddChild(picture, 0, 0)) {
        // The shell did not take the picture, so it is freed here; the window goes on empty at the
        // default size.
        delete picture;
    } else if (listed && picture->SetTexture(kLoadingTexture, 0, 0, 0, 0, 0, 0, 255, 1, 1)) {
        width = picture->GetWidth();
        height = picture->GetHeight();
    }
    const platform::WindowRect work = platform::GetWorkArea();
    // A 320 x 120 window in a 1920 x 1040 work area starting at 0, 0 lands at 800, 460.
    window_->Move(work.left + (work.right - work.left - width) / 2, work.top + (work.bottom - work.top - height) / 2,
                  width, height, 1, 0);
    shell->SetSize(width, height);
    window_->Start(0, 30, 0, 1);
}

void LoadingWindow::Hide()
{
    if (window_) {
        window_->Destroy();
        window_.reset();
    }
}

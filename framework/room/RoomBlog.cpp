// The blog editor: a popup module ("BE") opened from the title bar or the
// game area with a fresh screenshot of the game area, placed in the main window
// by how it was opened, and the screenshot folder that holds the newest
// shot only.
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Surface.h"
#include "framework/room/BlogPicture.h"
#include "framework/room/BlogPlacement.h"
#include "framework/room/EmptyFolder.h"
#include "framework/room/GuiComponent.h"
#include "framework/uiGameFramework.h"
#include "ui/controls/uiBlogEdit.h"

namespace {

constexpr const char* kBlogButtons[] = {"KW_TITLE_BAR_BTN_BLOG_EDIT", "KW_GAME_AREA_BTN_BLOG_EDIT"};
// The surface's JPEG format code.
constexpr uint8_t kJpegFormat = 36;

} // namespace

int uiGameFramework::CreateBlogModule()
{
    return modules_.CreateFixed(kModuleBlogEdit, 1, 1, this, GetBaseDir().c_str());
}

int uiGameFramework::ShowBlogEdit(const char* screenshot, int attach, int offerScreenshot)
{
    if (!CreateBlogModule())
        return 0;
    auto* module = dynamic_cast<GuiComponent*>(modules_.Slot(kModuleBlogEdit));
    auto* editor = dynamic_cast<uiBlogEdit*>(modules_.FindControlInModule(module, "BlogEdit"));
    if (module == nullptr || editor == nullptr)
        return 0;
    blogMode_ = kBlogCentred;
    blogPicture_ = screenshot != nullptr ? screenshot : "";
    editor->Open(blogPicture_.c_str(), attach, offerScreenshot);
    module->Window().Show(1);
    for (const char* button : kBlogButtons)
        EnableControl(button, 0);
    PlaceBlogEditor();
    return 1;
}

int uiGameFramework::HideBlogEdit()
{
    if (auto* module = dynamic_cast<GuiComponent*>(modules_.Slot(kModuleBlogEdit)))
        module->Window().Show(0);
    for (const char* button : kBlogButtons)
        EnableControl(button, 1);
    return 1;
}

int uiGameFramework::PlaceBlogEditor()
{
    auto* module = dynamic_cast<GuiComponent*>(modules_.Slot(kModuleBlogEdit));
    if (module == nullptr)
        return 0;
    // The window takes the editor's size; the main window is the framework
    // GUI's area, inside which module windows are placed.
    const GUI* editor = modules_.FindControlInModule(module, "BlogEdit");
    const GUI* sized = editor != nullptr ? editor : module->Window().Root();
    if (sized == nullptr)
        return 0;
    const BlogPlace place = PlaceBlogEditorIn(0, GetWidth(), GetHeight(), sized->GetHeight(), blogMode_);
    module->Window().Move(place.x, place.y, sized->GetWidth(), sized->GetHeight(), 1);
    return 1;
}

int uiGameFramework::OpenBlogFromTitleBar() { return OpenBlogWithShot(kBlogFromTitleBar); }

int uiGameFramework::OpenBlogFromGameArea() { return OpenBlogWithShot(kBlogFromGameArea); }

int uiGameFramework::OpenBlogWithShot(int32_t mode)
{
    std::string path;
    TakeScreenshot(&path);
    ShowBlogEdit(path.c_str(), 0, 1);
    blogMode_ = mode;
    PlaceBlogEditor();
    return 1;
}

int uiGameFramework::TakeScreenshot(std::string* path)
{
    if (gameGui_ == nullptr || path == nullptr)
        return 0;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H-%M-%S", &local);
    const std::string folder = ScreenshotFolder();
    EmptyFolder(folder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    *path = folder + "/" + stamp + ".jpg";
    // The game area alone, as drawn last: the chat and the player list
    // beside it are not part of the picture that gets posted.
    bool saved = false;
    ISurface* surface = gameGui_->GetSurface();
    const Rect area = gameGui_->GetWindowRect();
    if (surface != nullptr) {
        if (const TextureHandle shot = surface->CaptureRect(area.left, area.top, area.Width(), area.Height())) {
            saved = SaveTexture(shot, path->c_str(), kJpegFormat, 0) != 0;
            DestroyTexture(shot);
        }
    }
    if (!saved) {
        WriteLog(kLogToFile, "uiGameFramework => can't save the screenshot %s", path->c_str());
        path->clear();
        return 0;
    }
    return 1;
}

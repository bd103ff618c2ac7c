// The framework's timers (the close countdown and the per-player
// countdowns), the close request, the layout on a size change, the centre
// advertisement and the own-id lookup.
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/resources/ResourceManager.h"
#include "engine/resources/ResourceName.h"
#include "framework/uiGameFramework.h"
#include "platform/FileSystem.h"
#include "ui/controls/FormatStatic.h"
#include "ui/controls/ZoomBackUI.h"

namespace {

constexpr uint32_t kCountdownLineColour = 0xFFFF0000;
constexpr const char kCenterAdFolder[] = "Ad";
constexpr const char kCenterAdFile[] = "Ad\\Ad.png";
constexpr const char kCenterAdTexture[] = "Framework.CenterAd";

} // namespace

// Starts or restarts the countdown for an id; zero seconds stops it and answers 0 if the id has no
// entry.
int uiGameFramework::SetCountdown(uint32_t id, uint32_t seconds)
{
    auto it = countdowns_.find(id);
    if (seconds == 0) {
        if (it == countdowns_.end())
            return 0;
        // The entry is only marked here and erased at the end of the next tick. Erasing it at once
        // would break the loop in OnTimer if the game stops a countdown from inside OnCountdown.
        it->second.active = false;
        return 1;
    }
    Countdown& entry = countdowns_[id];
    entry.seconds = seconds;
    entry.active = true;
    return 1;
}

// A stopped countdown that still awaits removal counts as absent, and the out value is then left
// untouched.
int uiGameFramework::GetCountdown(uint32_t id, uint32_t* seconds) const
{
    auto it = countdowns_.find(id);
    if (it == countdowns_.end() || !it->second.active)
        return 0;
    if (seconds != nullptr)
        *seconds = it->second.seconds;
    return 1;
}

int uiGameFramework::OnTimer(uintptr_t id)
{
    if (id == kCloseTimer) {
        // Zero is tested before the decrement, so a count of 3 writes lines for 3, 2 and 1 and the
        // fourth tick closes the client.
        if (closeCountdown_ == 0) {
            CloseClient(0);
            return 0;
        }
        AppendChatLine(FormatStatic("自动关闭倒计时,剩余%d秒", static_cast<int>(closeCountdown_)), kCountdownLineColour);
        --closeCountdown_;
        return 0;
    }
    if (id != kCountdownTimer || countdowns_.empty())
        return 0;
    for (auto& [countdownId, entry] : countdowns_) {
        if (!entry.active)
            continue;
        // The game sees the value before it drops: a countdown set to 2 reports 2, 1 and 0 on
        // three ticks and then ends. A non-zero answer from the game ends it early. Without a game
        // GUI it still runs down.
        if (gameGui_ != nullptr && gameGui_->OnCountdown(countdownId, entry.seconds) != 0)
            entry.active = false;
        else if (entry.seconds != 0)
            --entry.seconds;
        else
            entry.active = false;
    }
    // Removal waits until the loop is done, since erasing the current element inside a range-based
    // for would invalidate its iterator.
    std::erase_if(countdowns_, [](const auto& item) { return !item.second.active; });
    return 0;
}

// Answers 1 when the window may close and 0 when it must stay open. The game is asked first, then
// a running game on a live connection blocks the close unless the close countdown is running.
int uiGameFramework::RequestClose()
{
    // Once granted, a repeated request passes straight through, without asking the game or saving
    // the shot again.
    if (closeGranted_)
        return 1;
    if (gameGui_ != nullptr && gameGui_->OnControlEvent(544, 0, 0, "", 0, "KW_TITLE_BAR_BTN_CLOSE") != 0)
        return 0;
    if (!closeTimerRunning_ && IsConnected() && IsGameInProgress())
        return 0;
    // The window is closing already: leave, and let this close go through.
    if (IsConnected() && !leaveSent_) {
        Leave();
        leaveSent_ = true;
    }
    closeGranted_ = true;
    SaveShot();
    return 1;
}

// The frame is moved before the view control is looked up, so the view's rectangle is read after
// any layout that move causes.
int uiGameFramework::Resize(int32_t width, int32_t height)
{
    if (gameGui_ != nullptr)
        gameGui_->OnBeforeResize();
    if (FrameworkModule* frame = modules_.Slot(kModuleFrame))
        frame->Move(0, 0, width, height, 1);
    if (GUI* view = FindControl("FW", "KW_GAME_VIEW")) {
        // The module is placed relative to this window: a view at 210,150 in a window at 10,20
        // gives 200,130. The game GUI instead sits at 0,0 and takes only the view's size.
        if (FrameworkModule* gameView = modules_.Slot(kModuleGameView))
            gameView->Move(view->GetWindowX() - GetWindowX(), view->GetWindowY() - GetWindowY(), view->GetWidth(),
                           view->GetHeight(), 1);
        if (gameGui_ != nullptr) {
            gameGui_->SetPos(0, 0);
            gameGui_->SetSize(view->GetWidth(), view->GetHeight());
        }
    }
    PlaceBlogEditor();
    // The prop window is placed in either case, but its result is the answer only when there is no
    // game GUI.
    const int placed = PlacePropWindow();
    return gameGui_ != nullptr ? gameGui_->OnAfterResize() : placed;
}

// Gives the file path only if the advertisement control exists and its folder can be made;
// otherwise the string is empty. A folder that already exists is no error.
std::string uiGameFramework::PrepareCenterAdPath()
{
    if (FindControl("", "KW_GAME_CENTER_AD") == nullptr)
        return {};
    std::error_code error;
    std::filesystem::create_directories(ResolvePath(kCenterAdFolder), error);
    if (error) {
        WriteLog(kLogToFile, "uiGameFramework => can't make the advertisement folder %s: %s",
                 ResolvePath(kCenterAdFolder).c_str(), error.message().c_str());
        return {};
    }
    return ResolvePath(kCenterAdFile);
}

int uiGameFramework::ShowCenterAd()
{
    GUI* ad = FindControl("", "KW_GAME_CENTER_AD");
    if (ad == nullptr)
        return 0;
    const std::string path = ResolvePath(kCenterAdFile);
    if (!platform::FileExists(path)) {
        ad->Show(0);
        return 0;
    }
    // The file is read afresh each time: the game may have fetched a new
    // picture into it since the last one.
    int shown = 0;
    if (auto* zoom = dynamic_cast<ZoomBackUI*>(ad)) {
        shown = zoom->SetImage(path.c_str(), 0, 0);
    } else {
        // Any other control shows the picture as its background.
        ad->RemoveAnimation();
        // The texture name is the same every time, so the earlier entry is dropped before the name
        // is registered for the file again.
        GetResourceManager().RemoveResInfo(kResTexture, kCenterAdTexture);
        shown = AddResInfo(kResTexture, kCenterAdTexture, path.c_str(), 0) &&
                ad->SetTexture(kCenterAdTexture, 0, 0, 0, 0, 0, 0, 255, 1, 0);
    }
    if (!shown) {
        WriteLog(kLogToFile, "uiGameFramework => can't show the advertisement picture %s", path.c_str());
        ad->Show(0);
        return 0;
    }
    ad->Show(1);
    LayoutControl("", "KW_GAME_CENTER_AD");
    return 1;
}

// Null answers 0 without reaching FrameworkClient::IsListed; the qualified name keeps the call
// from coming back here.
int uiGameFramework::IsListed(const char* text) const
{
    return text != nullptr && FrameworkClient::IsListed(text) ? 1 : 0;
}

// Either pointer may be null. Both ids are stored even when they are zero, and one non-zero id is
// enough for the answer 1.
int uiGameFramework::GetSelfId(uint32_t* nid, uint32_t* bid) const
{
    const uint32_t ownNid = dynamicData_.Nid();
    const uint32_t ownBid = dynamicData_.Bid();
    if (nid != nullptr)
        *nid = ownNid;
    if (bid != nullptr)
        *bid = ownBid;
    return ownNid != 0 || ownBid != 0 ? 1 : 0;
}

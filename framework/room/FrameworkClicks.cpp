// The framework's click handler and control-event service, the popup and
// list-row events, and maximising or restoring the main window. The game GUI
// is offered every click first; only what it leaves reaches these tables.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/gui/GUI.h"
#include "framework/room/BlogPicture.h"
#include "framework/room/FrameworkHost.h"
#include "framework/room/GuiComponent.h"
#include "framework/uiGameFramework.h"
#include "platform/Backend.h"
#include "platform/MessageQueue.h"
#include "platform/WindowMessageCodes.h"
#include "ui/binding/UiEvents.h"
#include "ui/controls/uiTitleBar.h"

namespace {

// The event codes OnClick switches on; OnControlEvent acts on the click code alone.
constexpr uint32_t kCodeClick = 544;
constexpr uint32_t kCodeLeftButton = 36;
constexpr uint32_t kCodeRightButton = 37;
constexpr uint32_t kCodeEnter = 531;
constexpr uint32_t kCodeMenuItem = 1088;
constexpr uint32_t kCodeClockDone = 1105;
constexpr uint32_t kCodeBlogOption = 1125;
constexpr uint32_t kCodeBlogClosed = 1126;
constexpr uint32_t kCodePropCase = 1136;
constexpr int32_t kMouseActionClick = 2;

// An exact, case-sensitive match; neither text may be null.
bool Is(const char* keyword, const char* name) { return std::strcmp(keyword, name) == 0; }

// The seat digit of "<stem><digit>": -1 unless the keyword is the stem and one
// more character that is a digit.
int SeatOf(const char* keyword, const char* stem)
{
    // "KW_BTN_FRIEND_3" with the stem "KW_BTN_FRIEND_" gives 3; "KW_BTN_FRIEND_12" is one
    // character too long and gives -1.
    const size_t length = std::strlen(keyword);
    const size_t stemLength = std::strlen(stem);
    if (length < 2 || length != stemLength + 1 || std::strncmp(keyword, stem, stemLength) != 0)
        return -1;
    const char digit = keyword[length - 1];
    return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

// A list row key: a signed 64-bit decimal number (empty = 0).
bool ParseRowKey(const char* text, int64_t* out)
{
    *out = 0;
    if (*text == '\0')
        return true;
    // strtoll reports overflow through errno and does not clear it on success, so an old error
    // would otherwise refuse a good key. "12x" is refused because the parse stops before the end.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0')
        return false;
    *out = value;
    return true;
}

} // namespace

// Answers 0 only when the game GUI took the event. Everything else answers 1, including the
// buttons handled here, so the result does not tell whether a button matched.
int uiGameFramework::OnControlEvent(uint32_t code, int32_t a, int32_t b, const char* type, int32_t value,
                                    const char* keyword)
{
    if (keyword == nullptr)
        keyword = "";
    if (gameGui_ != nullptr && gameGui_->OnControlEvent(code, a, b, type != nullptr ? type : "", value, keyword))
        return 0;
    if (code != kCodeClick)
        return 1;
    if (Is(keyword, "KW_TITLE_BAR_BTN_RESTORE"))
        SetMaximized(0);
    else if (Is(keyword, "KW_TITLE_BAR_BTN_MAXIMIZE"))
        SetMaximized(1);
    else if (Is(keyword, "KW_TITLE_BAR_BTN_MINIMIZE"))
        MinimizeFrameworkWindow();
    else if (Is(keyword, "KW_TITLE_BAR_BTN_CLOSE"))
        PostFrameworkClose();
    else if (Is(keyword, "KW_TITLE_BAR_BTN_BLOG_EDIT"))
        OpenBlogFromTitleBar();
    else if (Is(keyword, "KW_GAME_AREA_BTN_BLOG_EDIT"))
        OpenBlogFromGameArea();
    else if (Is(keyword, "KW_CHAT_PANEL_BTN_SEND"))
        SendChatInput();
    return 1;
}

// The sender is the address of the module that reported the event, which lets one keyword act
// differently by module. Answers 0 when the game GUI took the event and -1 otherwise, whether or
// not a branch below matched.
int uiGameFramework::OnClick(intptr_t sender, const UiChildNotify& event)
{
    const char* keyword = event.Keyword;
    const uint32_t code = static_cast<uint32_t>(event.code);
    if (gameGui_ != nullptr && gameGui_->OnControlEvent(code, event.wparam, event.lparam, "", 0, keyword))
        return 0;
    FrameworkModule* module = reinterpret_cast<FrameworkModule*>(sender);
    switch (code) {
    case kCodeClick: {
        // A listed button is passed to BtnToRoom and still runs its own branch below.
        if (IsListed(keyword))
            BtnToRoom(keyword);
        // Both button families carry the seat as their last digit and lead to the same friend
        // request, so "KW_BTN_FRIEND_3" and "KW_BTN_END_FRIEND_3" both give seat 3.
        int seat = SeatOf(keyword, "KW_BTN_FRIEND_");
        if (seat < 0)
            seat = SeatOf(keyword, "KW_BTN_END_FRIEND_");
        if (Is(keyword, "KW_TITLE_BAR_BTN_RESTORE")) {
            SetMaximized(0);
        } else if (Is(keyword, "KW_TITLE_BAR_BTN_MAXIMIZE")) {
            SetMaximized(1);
        } else if (Is(keyword, "KW_TITLE_BAR_BTN_MINIMIZE")) {
            MinimizeFrameworkWindow();
        } else if (Is(keyword, "KW_TITLE_BAR_BTN_CLOSE")) {
            // Modules share the close keyword: the frame's button closes the whole client, while
            // another component's button only hides its own window. A sender that is not a
            // GuiComponent is ignored.
            if (module == modules_.Slot(kModuleFrame))
                PostFrameworkClose();
            else if (auto* component = dynamic_cast<GuiComponent*>(module))
                component->Window().Show(0);
        } else if (Is(keyword, "KW_TITLE_BAR_BTN_BLOG_EDIT")) {
            OpenBlogFromTitleBar();
        } else if (Is(keyword, "KW_GAME_AREA_BTN_BLOG_EDIT")) {
            OpenBlogFromGameArea();
        } else if (Is(keyword, "KW_BTN_BUGLE")) {
            UseBugle();
        } else if (Is(keyword, "KW_BTN_EMOTION")) {
            // The room's and the chat page's buttons share the keyword: the
            // one pressed is found in the module that reported it.
            OpenEmotionPicker(modules_.FindControlInModule(module, keyword));
        } else if (Is(keyword, "KW_CHAT_PANEL_BTN_SEND")) {
            SendChatInput();
        } else if (Is(keyword, "KW_BTN_START_GAME")) {
            RequestStart();
        } else if (Is(keyword, "KW_BTN_CHANGE_SEAT")) {
            ShowEnableControl("KW_BTN_CHANGE_SEAT", 0, 1);
            ReqSignUp();
        } else if (Is(keyword, "KW_MATCH_BTN_JI_XU")) {
            CloseMatchResult();
        } else if (Is(keyword, "KW_BTN_MATCH_SIGN_UP")) {
            ShowEnableControl("KW_BTN_MATCH_SIGN_UP", 0, 1);
            HideMatchPanels();
            ReqMatchSignUp();
        } else if (Is(keyword, "KW_PROP_VIEW_BTN_MORE")) {
            ShowPropWindow(1);
        } else if (Is(keyword, "KW_PROP_PANEL_BTN_CLOSE")) {
            ShowPropWindow(0);
        } else if (seat >= 0) {
            // The digit is a seat as the game GUI numbers it, but players are looked up by the
            // server's number, so it is translated first.
            const int serverSeat = gameGui_ != nullptr ? gameGui_->ToServerSeat(seat) : 0;
            uint32_t nid = 0, bid = 0;
            if (GetPlayerIdBySeat(serverSeat, &nid, &bid)) {
                const PlayerInfo* player = FindPlayerById(nid, bid);
                // A player whose id is known but whose record is not found is sent with an empty
                // name.
                const std::string name = player != nullptr ? player->GetNickname() : "";
                FriendOpMsg(nid, bid, name.c_str(), 0);
            }
        }
        break;
    }
    case kCodeRightButton:
        // Other right-button actions arrive under the same code and are told apart by wparam; only
        // the click opens a menu.
        if (event.wparam == kMouseActionClick) {
            const int seat = SeatOf(keyword, "KW_PLAYER_FACE_");
            if (seat >= 0) {
                const int serverSeat = gameGui_ != nullptr ? gameGui_->ToServerSeat(seat) : 0;
                uint32_t nid = 0, bid = 0;
                GetPlayerIdBySeat(serverSeat, &nid, &bid);
                OpenPlayerMenu(nid, bid);
            }
        }
        break;
    case kCodeLeftButton:
        if (Is(keyword, "KW_EMOTION")) {
            // For the picker, wparam is the index of the cell pressed. The code goes into the
            // input first, then the picker is hidden.
            InsertEmotionCode(static_cast<uint32_t>(event.wparam));
            ShowEmotionPicker(0);
        }
        break;
    case kCodeEnter:
        SendChatInput();
        break;
    case kCodeMenuItem:
        // The null test matters: with no menu module the slot can be null too, and a null sender
        // would then match it.
        if (module != nullptr && module == modules_.Slot(kModuleMenu))
            OnPlayerMenuCommand(event.wparam, event.lparam);
        break;
    case kCodeClockDone:
        if (Is(keyword, "KW_MATCH_REST_TIME")) {
            // The notice tells the player that the rest time is over without a choice to continue
            // and that the client is closing, so it is added before CloseClient is called.
            AddMatchMovingText("休息时间已过,您没有选择继续游戏,客户端即将关闭!");
            CloseClient(10);
        }
        break;
    case kCodeBlogOption:
        PlaceBlogEditor();
        break;
    case kCodeBlogClosed:
        HideBlogEdit();
        break;
    case kCodePropCase:
        OnPropWindowMessage(event.wparam, event.lparam);
        break;
    default:
        break;
    }
    return -1;
}

// Shared by the send buttons and the Enter key. The game GUI sees the line first: it may change
// the colour through the pointer, and only its answer 0 lets the line go to the room. The input is
// cleared in every case, so a line the game GUI keeps does not stay in the box.
int uiGameFramework::SendChatInput()
{
    const std::string text = GetChatInput();
    if (!text.empty()) {
        uint32_t colour = 0xFF000000;
        if (gameGui_ != nullptr && gameGui_->OnChatSend(&colour, text.c_str()) == 0)
            SendChat(colour, text.c_str());
    }
    SetChatInput("");
    return 1;
}

// Only button 1 on the frame's user list opens the player menu; a row key that is not a whole
// number is ignored.
int uiGameFramework::OnListRowEvent(intptr_t sender, const char* keyword, const char* rowKey, uint8_t button)
{
    if (reinterpret_cast<FrameworkModule*>(sender) != modules_.Slot(kModuleFrame) || button != 1 ||
        !Is(keyword, "KW_USER_LIST"))
        return 0;
    int64_t id = 0;
    if (!ParseRowKey(rowKey, &id))
        return 0;
    // The key packs two ids, nid in the low 32 bits and bid in the high 32. 4294967298 is 2^32 +
    // 2, so nid is 2 and bid is 1. The unsigned copy makes the split plain for negative keys too:
    // -1 gives 0xFFFFFFFF for both.
    const auto value = static_cast<uint64_t>(id);
    OpenPlayerMenu(static_cast<uint32_t>(value), static_cast<uint32_t>(value >> 32));
    return 0;
}

int uiGameFramework::OnPopupEvent(intptr_t sender, uint32_t message, uintptr_t wparam, intptr_t lparam,
                                  int32_t* handled)
{
    FrameworkModule* module = reinterpret_cast<FrameworkModule*>(sender);
    // A null sender is turned away first, or it would match a slot that holds no module.
    if (module == nullptr)
        return 0;
    if (module == modules_.Slot(kModuleMenu))
        OnMenuWindowEvent(message, wparam, lparam, handled);
    else if (module == modules_.Slot(kModuleEmotion))
        OnEmotionWindowEvent(message, wparam, lparam, handled);
    return 0;
}

int uiGameFramework::OnMenuWindowEvent(uint32_t message, uintptr_t, intptr_t, int32_t*)
{
    // The menu closes itself when the focus goes elsewhere, for example on a click in another
    // window. The cast gives null for an empty slot, and then nothing is done.
    if (message == platform::WM_KILLFOCUS)
        if (auto* menu = dynamic_cast<GuiComponent*>(modules_.Slot(kModuleMenu)))
            menu->Window().Show(0);
    return 0;
}

int uiGameFramework::OnEmotionWindowEvent(uint32_t message, uintptr_t, intptr_t, int32_t*)
{
    // The same rule as for the menu: losing the focus hides the picker without inserting a code.
    if (message == platform::WM_KILLFOCUS)
        if (auto* picker = dynamic_cast<GuiComponent*>(modules_.Slot(kModuleEmotion)))
            picker->Window().Show(0);
    return 0;
}

int uiGameFramework::OnMenuResized(intptr_t sender)
{
    // The menu is shown anew through ShowPlayerMenu when its size changes; resizes of other
    // modules are ignored.
    if (reinterpret_cast<FrameworkModule*>(sender) == modules_.Slot(kModuleMenu))
        ShowPlayerMenu();
    return 0;
}

int uiGameFramework::OnTitleDrag()
{
    DragWindow();
    return 0;
}

int uiGameFramework::OnBlogSend(const char* screenshot, const char* text)
{
    // The posted path may have been cut to the record's size, so it is compared with blogPicture_,
    // the path the editor was opened with. sizeof only takes the field's size; no event is built.
    // If the path cannot be made whole, the text is still sent, with an empty picture path.
    const std::string picture =
        WholePicturePath(screenshot != nullptr ? screenshot : "", blogPicture_, sizeof BlogSendEvent{}.ScreenshotPath);
    ReqSendTwitterMsg(text, picture.c_str());
    return 0;
}

// In a work area of 1920 by 1040 at 0,0, a window of 1000 by 700 gets left 460, top 170, right
// 1460 and bottom 870. A window larger than the area sticks out evenly on both sides.
platform::WindowRect CentredWindowRect(const platform::WindowRect& work, int32_t width, int32_t height)
{
    platform::WindowRect r;
    r.left = work.left + (work.right - work.left - width) / 2;
    r.top = work.top + (work.bottom - work.top - height) / 2;
    r.right = r.left + width;
    r.bottom = r.top + height;
    return r;
}

// Maximising sizes the window to what the game asks for, not necessarily to the full screen.
// Restoring goes back to the starting size in the centre of the work area, not to where the window
// stood before.
int uiGameFramework::SetMaximized(int on)
{
    const platform::WindowRect work = WorkArea();
    platform::WindowRect target;
    if (on) {
        int32_t width = 0, height = 0;
        if (gameGui_ != nullptr)
            gameGui_->GetAreaSize(&width, &height);
        // The area size is what the game view needs; the window adds the
        // frame around that view (title strip, side column, borders).
        if ((width != 0 || height != 0) && modules_.Slot(kModuleGameView) != nullptr) {
            if (GUI* view = FindControl("FW", "KW_GAME_VIEW")) {
                // The frame is measured as the window minus the view. For a game area of 1000 by
                // 700, a window of 1200 by 800 and a view of 900 by 650, it is 300 by 150, so the
                // target is 1300 by 850. max keeps a view larger than the window from shrinking
                // the result.
                width += std::max<int32_t>(0, GetWidth() - view->GetWidth());
                height += std::max<int32_t>(0, GetHeight() - view->GetHeight());
            }
            // Never larger than the screen's work area.
            width = std::min(width, work.right - work.left);
            height = std::min(height, work.bottom - work.top);
        }
        // When the game names no size, the whole work area is taken.
        target = width == 0 && height == 0 ? work : CentredWindowRect(work, width, height);
        ShowControl("KW_TITLE_BAR_BTN_RESTORE", 1, 0);
        ShowControl("KW_TITLE_BAR_BTN_MAXIMIZE", 0, 0);
        maximized_ = 1;
    } else {
        target = CentredWindowRect(work, startWidth_, startHeight_);
        ShowControl("KW_TITLE_BAR_BTN_RESTORE", 0, 0);
        ShowControl("KW_TITLE_BAR_BTN_MAXIMIZE", 1, 0);
        maximized_ = 0;
    }
    MoveFrameworkWindow(target.left, target.top, target.right - target.left, target.bottom - target.top);
    // These follow the move because the editor's place is worked out from the main window's edges,
    // which have just changed.
    PlaceBlogEditor();
    PlacePropWindow();
    return 1;
}

int uiGameFramework::IsMaximized()
{
    // The answer comes from the title bar control, not from maximized_; without a title bar it is
    // 0.
    auto* bar = dynamic_cast<uiTitleBar*>(FindFrameControl("FW", "KW_TITLE_BAR"));
    return bar != nullptr ? bar->IsMaximized() : 0;
}

platform::WindowRect uiGameFramework::WorkArea() const { return platform::GetWorkArea(); }

void uiGameFramework::MoveFrameworkWindow(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // In headless mode the size message is queued, so it is handled after this call rather than
    // inside it.
    MoveWindow(x, y, width, height, 1);
    // A real window reports its new size itself; the headless one is told.
    if (platform::IsHeadless())
        if (void* window = GetHwnd())
            platform::PostMessage(window, platform::WM_SIZE, platform::SIZE_RESTORED,
                                  platform::MakeMouseLparam(width, height));
}

void uiGameFramework::MinimizeFrameworkWindow() { MinimizeWindow(); }

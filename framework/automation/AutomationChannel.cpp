#include "framework/automation/AutomationChannel.h"

#include <cstdlib>
#include <sstream>

#include "engine/LogFile.h"
#include "engine/graphics/ImageCodecs.h"
#include "engine/graphics/Surface.h"
#include "framework/automation/AutomationQueries.h"
#include "framework/automation/AutomationRequest.h"
#include "framework/uiGameFramework.h"
#include "platform/Backend.h"
#include "platform/LocalSocketServer.h"
#include "platform/MainContextPump.h"
#include "platform/MessageQueue.h"
#include "platform/TextCodec.h"
#include "platform/TextInput.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"
#include "platform/WindowMessages.h"
#include "ui/binding/ScreenLint.h"

namespace automation {
namespace {

struct Channel {
    bool opened = false;
    platform::LocalSocketServer server;
    StateSource state;
    PanelSource endPanel;
    std::string answer;  // made in a frame, written after it
};

Channel& TheChannel()
{
    static Channel channel;
    return channel;
}

std::string Error(const std::string& reason) { return "error: " + reason + "\n"; }

// The mouse moved to the point (and, for a click, pressed and released
// there), posted to the main window as the back end posts real input; the
// headless back end also moves its cursor there.
void PostMouse(void* window, int32_t x, int32_t y, bool press)
{
    int32_t ox = 0, oy = 0;
    platform::GetClientOrigin(window, &ox, &oy);
    if (platform::IsHeadless())
        platform::HeadlessSetCursor(ox + x, oy + y, window);
    const intptr_t at = platform::MakeMouseLparam(x, y);
    platform::PostMessage(window, platform::WM_MOUSEMOVE, 0, at);
    if (!press)
        return;
    platform::PostMessage(window, platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, at);
    platform::PostMessage(window, platform::WM_LBUTTONUP, 0, at);
}

// The mouse moved off the window, as a player's hand leaves it after a
// click: what it rested on is no longer hovered, and a tip that showed goes.
// The headless back end moves its cursor off the window, which the next
// frame sees; the move is posted too, to a point outside the client area.
std::string Away(uiGameFramework& framework)
{
    void* window = framework.GetHwnd();
    int32_t ox = 0, oy = 0;
    platform::GetClientOrigin(window, &ox, &oy);
    if (platform::IsHeadless())
        platform::HeadlessSetCursor(ox - 1, oy - 1, nullptr);
    platform::PostMessage(window, platform::WM_MOUSEMOVE, 0, platform::MakeMouseLparam(-1, -1));
    return "ok\n";
}

std::string Click(uiGameFramework& framework, const Request& request)
{
    std::string why;
    const std::optional<Target> target = FindTarget(framework, request.keyword, request.tile, &why);
    if (!target)
        return Error(why);
    const Rect& r = target->rect;
    std::ostringstream out;
    if (request.verb != Verb::kRect) {
        // A tile may be disabled so that its row takes the mouse; the row's
        // control is what must take input.
        if (!IsOnScreen(target->gui) || !target->control->IsEnabled())
            return Error(request.keyword + " is hidden or disabled");
        const int32_t x = r.left + r.Width() / 2;
        const int32_t y = r.top + r.Height() / 2;
        PostMouse(framework.GetHwnd(), x, y, request.verb == Verb::kClick);
        out << "ok " << x << ' ' << y << '\n';
    } else {
        int32_t ox = 0, oy = 0;
        platform::GetClientOrigin(framework.GetHwnd(), &ox, &oy);
        out << "ok " << ox + r.left << ' ' << oy + r.top << ' ' << r.Width() << ' ' << r.Height() << '\n';
    }
    return out.str();
}

// The chat lines a dump shows, the newest last.
constexpr size_t kDumpChatLines = 30;

// The text typed as the keyboard types it: one character message per GBK
// byte to the main window, which hands it to the control with the focus.
std::string Type(uiGameFramework& framework, const Request& request)
{
    const std::string gbk = platform::TypedTextToGbk(request.text);
    if (gbk.empty())
        return Error("nothing to type in " + request.text);
    for (const unsigned char byte : gbk)
        platform::PostMessage(framework.GetHwnd(), platform::WM_CHAR, byte, 1);
    return "ok " + std::to_string(gbk.size()) + "\n";
}

std::string Dump(uiGameFramework& framework, const Request& request)
{
    std::string out;
    for (const std::string& keyword : request.keywords) {
        GUI* control = framework.FindControl("", keyword.c_str());
        out += "visible " + keyword + (control == nullptr ? " -" : IsOnScreen(control) ? " 1" : " 0") + "\n";
        if (control != nullptr)
            out += "enabled " + keyword + (TakesClicks(control) ? " 1" : " 0") + "\n";
        const std::string tiles = RowTilesText(control);
        if (!tiles.empty())
            out += "tiles " + keyword + " " + tiles + "\n";
        const std::string text = ControlText(control);
        if (!text.empty())
            out += "text " + keyword + " " + text + "\n";
        if (control != nullptr && IsOnScreen(control)) {
            // On the screen, as rect answers.
            int32_t ox = 0, oy = 0;
            platform::GetClientOrigin(framework.GetHwnd(), &ox, &oy);
            for (const Rect& r : NoticeRects(control))
                out += "notice " + keyword + " " + std::to_string(ox + r.left) + " " + std::to_string(oy + r.top) +
                       " " + std::to_string(r.Width()) + " " + std::to_string(r.Height()) + "\n";
            for (const std::string& caption : CoveringCaptions(control))
                out += "under " + keyword + " " + platform::GbkToUtf8(caption) + "\n";
        }
        const std::string url = ViewUrl(control);
        if (!url.empty())
            out += "url " + keyword + " " + url + "\n";
    }
    GUI* chat = framework.FindControl("", "KW_CHAT_PANEL_RICH_VIEW");
    for (const std::string& line : ChatLines(chat, kDumpChatLines))
        out += "chat " + line + "\n";
    // The program's frames begun and the engine's frames of the chat view:
    // a caller waits on them for a line it saw come to be on the screen.
    out += "frames " + std::to_string(platform::FramesBegun()) + " " + std::to_string(ChatEngineFrames(chat)) + "\n";
    if (TheChannel().state) {
        std::vector<std::string> lines;
        TheChannel().state(lines);
        for (const std::string& line : lines)
            out += "state " + line + "\n";
    }
    GUI* panel = TheChannel().endPanel ? TheChannel().endPanel() : nullptr;
    if (panel == nullptr)
        panel = FindEndPanel(&framework);
    if (panel != nullptr && IsOnScreen(panel)) {
        // On the screen, as rect answers, so a picture of the display can be
        // checked where the panel's texts are.
        const Rect place = panel->GetWindowRect();
        int32_t ox = 0, oy = 0;
        platform::GetClientOrigin(framework.GetHwnd(), &ox, &oy);
        out += "endpanel_rect " + std::to_string(ox + place.left) + " " + std::to_string(oy + place.top) + " " +
               std::to_string(place.Width()) + " " + std::to_string(place.Height()) + "\n";
        for (const PanelText& text : PanelTexts(panel))
            out += "endpanel " + std::to_string(text.x) + " " + std::to_string(text.y) + " " + text.text + "\n";
    }
    return out + "ok\n";
}

std::string Shot(uiGameFramework& framework, const Request& request)
{
    const std::string& file = request.file;
    ISurface* surface = framework.GetSurface();
    if (surface == nullptr || !surface->SaveScreenshot(file.c_str(), kImagePNG))
        return Error("cannot save " + file);
    return "ok\n";
}

// The window takes the new client size where it stands, as when a person
// drags its border; the layouts follow it.
std::string Size(uiGameFramework& framework, const Request& request)
{
    int32_t x = 0, y = 0;
    platform::GetClientOrigin(framework.GetHwnd(), &x, &y);
    framework.MoveFrameworkWindow(x, y, request.width, request.height);
    return "ok\n";
}

// One "fault ..." line per fault the screen lint finds in what shows now,
// then "ok WxH CHECKED FAULTS" (the window's size as the lint saw it).
std::string LintNow(uiGameFramework& framework)
{
    const ScreenLintResult lint = LintScreen(&framework, framework.GetWidth(), framework.GetHeight());
    std::string out;
    for (const std::string& fault : lint.faults)
        out += "fault " + fault + "\n";
    return out + "ok " + std::to_string(framework.GetWidth()) + "x" + std::to_string(framework.GetHeight()) + " " +
           std::to_string(lint.checked) + " " + std::to_string(lint.faults.size()) + "\n";
}

std::string Run(uiGameFramework& framework, const Request& request)
{
    switch (request.verb) {
    case Verb::kClick:
    case Verb::kPoint:
    case Verb::kRect: return Click(framework, request);
    case Verb::kAway: return Away(framework);
    case Verb::kDump: return Dump(framework, request);
    case Verb::kShot: return Shot(framework, request);
    case Verb::kType: return Type(framework, request);
    case Verb::kSize: return Size(framework, request);
    case Verb::kLint: return LintNow(framework);
    case Verb::kClose:
        // As a frame budget's end: the room left, VM_SHOT's frame saved,
        // the window closed; the answer goes before the window does.
        framework.CloseClient(0);
        return "ok\n";
    }
    return Error("unknown request");
}

}  // namespace

void SetStateSource(StateSource source) { TheChannel().state = std::move(source); }

void SetEndPanelSource(PanelSource source) { TheChannel().endPanel = std::move(source); }

std::string Handle(uiGameFramework& framework, const std::string& line)
{
    Request request;
    std::string why;
    return ParseRequest(line, &request, &why) ? Run(framework, request) : Error(why);
}

void Poll(uiGameFramework& framework)
{
    Channel& channel = TheChannel();
    if (!channel.opened) {
        channel.opened = true;
        const char* path = std::getenv("VM_AUTOMATION");
        if (path == nullptr || *path == '\0')
            return;
        std::string error;
        if (channel.server.Listen(path, &error))
            WriteLog(kLogToFile, "Automation => listening on %s", path);
        else
            WriteLog(kLogToFile, "Automation => not listening: %s", error.c_str());
    }
    if (!channel.server.IsListening())
        return;
    // An answer whose message has not come yet still goes before the next.
    SendAnswer();
    std::string line, note;
    const bool got = channel.server.NextLine(&line, &note);
    if (!note.empty())
        WriteLog(kLogToFile, "Automation => %s", note.c_str());
    if (!got)
        return;
    Request request;
    std::string why;
    const bool parsed = ParseRequest(line, &request, &why);
    channel.answer = parsed ? Run(framework, request) : Error(why);
    // A close's answer goes at once: the window it would be posted to is
    // going.
    const bool closing = parsed && request.verb == Verb::kClose;
    if (closing || !platform::PostMessage(framework.GetHwnd(), kAnswerMessage, 0, 0))
        SendAnswer();
}

void SendAnswer()
{
    Channel& channel = TheChannel();
    if (channel.answer.empty())
        return;
    channel.server.Reply(channel.answer);
    channel.answer.clear();
}

}  // namespace automation

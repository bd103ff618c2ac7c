#include "framework/automation/AutomationChannel.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "engine/LogFile.h"
#include "engine/graphics/ImageCodecs.h"
#include "engine/graphics/Surface.h"
#include "framework/automation/AutomationQueries.h"
#include "framework/uiGameFramework.h"
#include "platform/Backend.h"
#include "platform/LocalSocketServer.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"
#include "platform/WindowMessages.h"

namespace automation {
namespace {

struct Channel {
    bool opened = false;
    platform::LocalSocketServer server;
    StateSource state;
};

Channel& TheChannel()
{
    static Channel channel;
    return channel;
}

std::string Error(const std::string& reason) { return "error: " + reason + "\n"; }

// Keywords are plain names; anything else never names a control.
bool IsPlainKeyword(const std::string& word)
{
    if (word.empty() || word.size() > 63)
        return false;
    for (char c : word)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

// "KEYWORD [tile 0xNN]" into the keyword and the tile (0: none); false with
// the reason.
bool ParseTarget(const std::vector<std::string>& words, std::string* keyword, uint8_t* tile, std::string* why)
{
    *tile = 0;
    if (words.size() != 2 && words.size() != 4) {
        *why = "expected KEYWORD [tile 0xNN]";
        return false;
    }
    if (!IsPlainKeyword(words[1])) {
        *why = "not a keyword: " + words[1];
        return false;
    }
    *keyword = words[1];
    if (words.size() == 2)
        return true;
    char* end = nullptr;
    const unsigned long code = std::strtoul(words[3].c_str(), &end, 16);
    if (words[2] != "tile" || words[3].rfind("0x", 0) != 0 || *end != '\0' || code == 0 || code > 0x7F) {
        *why = "expected tile 0xNN with a tile code of 0x01 to 0x7f";
        return false;
    }
    *tile = static_cast<uint8_t>(code);
    return true;
}

// What a request does at its target.
enum class Gesture { kClick, kPoint, kRect };

// The mouse moved to the point (and, for a click, pressed and released
// there), posted to the main window as the back end posts real input; the
// headless back end also moves its cursor there.
void PostMouse(void* window, int32_t x, int32_t y, Gesture gesture)
{
    int32_t ox = 0, oy = 0;
    platform::GetClientOrigin(window, &ox, &oy);
    if (platform::IsHeadless())
        platform::HeadlessSetCursor(ox + x, oy + y, window);
    const intptr_t at = platform::MakeMouseLparam(x, y);
    platform::PostMessage(window, platform::WM_MOUSEMOVE, 0, at);
    if (gesture != Gesture::kClick)
        return;
    platform::PostMessage(window, platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, at);
    platform::PostMessage(window, platform::WM_LBUTTONUP, 0, at);
}

std::string Click(uiGameFramework& framework, const std::vector<std::string>& words, Gesture gesture)
{
    std::string keyword, why;
    uint8_t tile = 0;
    if (!ParseTarget(words, &keyword, &tile, &why))
        return Error(why);
    const std::optional<Target> target = FindTarget(framework, keyword, tile, &why);
    if (!target)
        return Error(why);
    const Rect& r = target->rect;
    std::ostringstream out;
    if (gesture != Gesture::kRect) {
        // A tile may be disabled so that its row takes the mouse; the row's
        // control is what must take input.
        if (!IsOnScreen(target->gui) || !target->control->IsEnabled())
            return Error(keyword + " is hidden or disabled");
        const int32_t x = r.left + r.Width() / 2;
        const int32_t y = r.top + r.Height() / 2;
        PostMouse(framework.GetHwnd(), x, y, gesture);
        out << "ok " << x << ' ' << y << '\n';
    } else {
        int32_t ox = 0, oy = 0;
        platform::GetClientOrigin(framework.GetHwnd(), &ox, &oy);
        out << "ok " << ox + r.left << ' ' << oy + r.top << ' ' << r.Width() << ' ' << r.Height() << '\n';
    }
    return out.str();
}

std::string Dump(uiGameFramework& framework, const std::vector<std::string>& words)
{
    std::string out;
    for (size_t i = 1; i < words.size(); ++i) {
        if (!IsPlainKeyword(words[i]))
            return Error("not a keyword: " + words[i]);
        GUI* control = framework.FindControl("", words[i].c_str());
        out += "visible " + words[i] + (control == nullptr ? " -" : IsOnScreen(control) ? " 1" : " 0") + "\n";
        const std::string tiles = RowTilesText(control);
        if (!tiles.empty())
            out += "tiles " + words[i] + " " + tiles + "\n";
    }
    if (TheChannel().state) {
        std::vector<std::string> lines;
        TheChannel().state(lines);
        for (const std::string& line : lines)
            out += "state " + line + "\n";
    }
    if (const std::optional<Rect> panel = EndPanelRect(&framework)) {
        // On the screen, as rect answers, so a picture of the display can be
        // checked where the panel's texts are.
        int32_t ox = 0, oy = 0;
        platform::GetClientOrigin(framework.GetHwnd(), &ox, &oy);
        out += "endpanel_rect " + std::to_string(ox + panel->left) + " " + std::to_string(oy + panel->top) + " " +
               std::to_string(panel->Width()) + " " + std::to_string(panel->Height()) + "\n";
    }
    for (const PanelText& text : EndPanelTexts(&framework))
        out += "endpanel " + std::to_string(text.x) + " " + std::to_string(text.y) + " " + text.text + "\n";
    return out + "ok\n";
}

std::string Shot(uiGameFramework& framework, const std::vector<std::string>& words)
{
    const std::string& file = words.size() == 2 ? words[1] : std::string();
    if (file.size() < 5 || file.compare(file.size() - 4, 4, ".png") != 0)
        return Error("expected shot FILE.png");
    ISurface* surface = framework.GetSurface();
    if (surface == nullptr || !surface->SaveScreenshot(file.c_str(), kImagePNG))
        return Error("cannot save " + file);
    return "ok\n";
}

}  // namespace

void SetStateSource(StateSource source) { TheChannel().state = std::move(source); }

std::string Handle(uiGameFramework& framework, const std::string& request)
{
    std::vector<std::string> words;
    std::istringstream in(request);
    for (std::string word; in >> word;)
        words.push_back(word);
    if (words.empty())
        return Error("an empty request");
    if (words[0] == "click")
        return Click(framework, words, Gesture::kClick);
    if (words[0] == "point")
        return Click(framework, words, Gesture::kPoint);
    if (words[0] == "rect")
        return Click(framework, words, Gesture::kRect);
    if (words[0] == "dump")
        return Dump(framework, words);
    if (words[0] == "shot")
        return Shot(framework, words);
    return Error("unknown request " + words[0]);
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
    std::string line, note;
    const bool got = channel.server.NextLine(&line, &note);
    if (!note.empty())
        WriteLog(kLogToFile, "Automation => %s", note.c_str());
    if (got)
        channel.server.Reply(Handle(framework, line));
}

}  // namespace automation

#pragma once
// One answer of the program's automation "dump" request, read into what the
// tests look at: each control's visibility, text, URL and the captions of
// the windows over it, the chat view's lines, the table's state lines and
// whether the end panel shows. A dump the program did not answer (it has
// ended, or the channel is closed) reads as unanswered and empty.
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace e2e_test {

// The program's channel speaks UTF-8; the tests' plain literals are GBK.
inline std::string U(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// A rectangle on the screen, as the channel gives it.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool Crosses(const Box& o) const
    {
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height && o.top < top + height;
    }
};

// A text of the end panel, placed inside the panel.
struct PanelLine {
    int x = 0, y = 0;
    std::string text;
};

struct ScreenDump {
    std::map<std::string, std::string> visible;  // "1", "0" or "-"
    std::map<std::string, std::string> enabled;  // "1" takes clicks, "0" not
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> urls;
    std::map<std::string, std::vector<std::string>> under;  // the captions over a control
    std::map<std::string, std::vector<Box>> notices;        // a moving text's notices shown
    std::map<std::string, std::vector<std::string>> state;  // "drawn 0" -> its words
    std::vector<std::string> chat;
    bool endPanel = false;
    Box endPanelRect;                     // while the end panel shows
    std::vector<PanelLine> endPanelLines;
    bool answered = false;  // false once the program is gone

    bool Shown(const std::string& keyword) const
    {
        const auto it = visible.find(keyword);
        return it != visible.end() && it->second == "1";
    }
    // Shown and taking clicks (a disabled button shows greyed).
    bool Live(const std::string& keyword) const
    {
        const auto it = enabled.find(keyword);
        return Shown(keyword) && it != enabled.end() && it->second == "1";
    }
    std::string Text(const std::string& keyword) const
    {
        const auto it = texts.find(keyword);
        return it != texts.end() ? it->second : std::string();
    }
    std::string Url(const std::string& keyword) const
    {
        const auto it = urls.find(keyword);
        return it != urls.end() ? it->second : std::string();
    }
    bool ChatHas(const std::string& text) const
    {
        for (const std::string& line : chat)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    bool Under(const std::string& keyword, const std::string& caption) const
    {
        const auto it = under.find(keyword);
        if (it == under.end())
            return false;
        for (const std::string& c : it->second)
            if (c == caption)
                return true;
        return false;
    }
    std::vector<std::string> Field(const std::string& name) const
    {
        const auto it = state.find(name);
        return it != state.end() ? it->second : std::vector<std::string>{};
    }
};

// The dump's lines: "KIND KEYWORD VALUE" (the value may hold spaces),
// "notice KEYWORD X Y W H", "chat LINE", "state NAME [INDEX] WORD...",
// "endpanel_rect X Y W H" and "endpanel X Y TEXT", the last one "ok".
inline ScreenDump ReadDump(const std::vector<std::string>& lines)
{
    const auto box = [](const std::string& words) {
        Box b;
        std::istringstream(words) >> b.left >> b.top >> b.width >> b.height;
        return b;
    };
    ScreenDump out;
    out.answered = !lines.empty() && lines.back().rfind("ok", 0) == 0;
    for (const std::string& line : lines) {
        const size_t space = line.find(' ');
        const std::string kind = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        const size_t split = rest.find(' ');
        const std::string first = rest.substr(0, split);
        const std::string second = split == std::string::npos ? "" : rest.substr(split + 1);
        if (kind == "visible")
            out.visible[first] = second;
        else if (kind == "enabled")
            out.enabled[first] = second;
        else if (kind == "text")
            out.texts[first] = second;
        else if (kind == "url")
            out.urls[first] = second;
        else if (kind == "under")
            out.under[first].push_back(second);
        else if (kind == "chat")
            out.chat.push_back(rest);
        else if (kind == "notice")
            out.notices[first].push_back(box(second));
        else if (kind == "endpanel_rect") {
            out.endPanel = true;
            out.endPanelRect = box(rest);
        } else if (kind == "endpanel") {
            PanelLine text;
            std::istringstream words(rest);
            words >> text.x >> text.y;
            std::getline(words >> std::ws, text.text);
            out.endPanelLines.push_back(text);
        }
        else if (kind == "state") {
            // A seat's line is named with its seat ("drawn 0").
            std::istringstream words(second);
            std::vector<std::string> values;
            for (std::string word; words >> word;)
                values.push_back(word);
            const std::string name = values.empty() ? first : first + " " + values.front();
            if (!values.empty())
                values.erase(values.begin());
            out.state[name] = values;
        }
    }
    return out;
}

}  // namespace e2e_test

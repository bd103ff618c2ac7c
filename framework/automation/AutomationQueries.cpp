/*
 * Reads the live GUI trees by walking children, casting each GUI to the control class wanted and
 * turning its GBK text into UTF-8. The searches share WalkShown, which skips hidden children but
 * knows nothing of what lies above its root, so their visitors add IsOnScreen. Pointers in the
 * results are borrowed from the tree, and rectangles are those of the moment of the call. A
 * control of another class gives an empty result, or -1 for the frame count, not an error.
 */
#include "framework/automation/AutomationQueries.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/gui/GUI.h"
#include "engine/gui/uiTextCtrl.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiEditCtrl.h"
#include "framework/browser/RichTextView.h"
#include "framework/uiGameFramework.h"
#include "platform/TextCodec.h"
#include "ui/controls/uiMovingText.h"
#include "ui/controls/WebViewControl.h"
#include "ui/controls/uiRichView.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/MahTileUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"

namespace automation {

const char* const kEndPanelCaption = "结算面板";

namespace {

// Calls visit on every visible GUI below the root in depth-first order
// until it answers true; answers the GUI it stopped at. Everything the
// channel looks for must be on screen, so a hidden GUI and all below it
// are passed over: most of a table's controls are hidden at any time.
GUI* WalkShown(GUI* root, const std::function<bool(GUI*)>& visit)
{
    // The root itself is neither tested nor visited. The first null from GetChildAt ends the loop.
    for (int i = 0; GUI* child = root->GetChildAt(i); ++i) {
        if (!child->IsVisible())
            continue;
        if (visit(child))
            return child;
        // A find deep in the tree passes straight up through every level; null means this subtree
        // is used up and the next sibling follows.
        if (GUI* found = WalkShown(child, visit))
            return found;
    }
    return nullptr;
}

// A null row leaves count at 0 and gives an empty text. Codes 0x23 and 0x31, the second alternate,
// give "23 (31)".
std::string EntriesText(const HandMahUI* row)
{
    MahTileEntry entries[64];
    uint8_t count = 0;
    if (row != nullptr)
        row->GetAllTiles(entries, 64, &count);
    std::string out;
    char text[8];
    for (uint8_t i = 0; i < count; ++i) {
        std::snprintf(text, sizeof text, entries[i].alternate ? "(%02x)" : "%02x", entries[i].code);
        out += (out.empty() ? "" : " ") + std::string(text);
    }
    return out;
}

}  // namespace

std::string RowTilesText(const GUI* control)
{
    if (const auto* area = dynamic_cast<const PlayerMahUI*>(control)) {
        const std::string single = EntriesText(area->GetSecondHand());
        // The bar stays when the second row is empty ("23 24 |"), which tells a player area from a
        // lone hand row, whose text has no bar.
        return EntriesText(area->GetMainHand()) + " |" + (single.empty() ? "" : " " + single);
    }
    if (const auto* row = dynamic_cast<const HandMahUI*>(control))
        return EntriesText(row);
    return {};
}

bool IsOnScreen(const GUI* gui)
{
    // A null gui skips the loop and counts as on screen, so test for null before calling.
    for (; gui != nullptr; gui = gui->GetParent())
        if (!gui->IsVisible())
            return false;
    return true;
}

bool TakesClicks(const GUI* gui)
{
    if (gui == nullptr || !gui->IsEnabled())
        return false;
    const auto* button = dynamic_cast<const uiButton*>(gui);
    return button == nullptr || button->GetEnabled() != 0;
}

std::optional<Target> FindTarget(uiGameFramework& framework, const std::string& keyword, uint8_t tile,
                                 std::string* why)
{
    GUI* control = framework.FindControl("", keyword.c_str());
    if (control == nullptr) {
        *why = "no control " + keyword;
        return std::nullopt;
    }
    // The control itself is returned whether or not it shows; only the tile search below asks for
    // visibility.
    if (tile == 0)
        return Target{control, control, control->GetWindowRect()};
    // Of several tiles with the same code the first in depth-first order wins. IsOnScreen is
    // needed because the walk starts below the control: a visible tile in a hidden row would match
    // without it.
    GUI* found = WalkShown(control, [tile](GUI* gui) {
        const auto* t = dynamic_cast<MahTileUI*>(gui);
        return t != nullptr && t->GetEntry().code == tile && IsOnScreen(t);
    });
    if (found == nullptr) {
        char text[64];
        std::snprintf(text, sizeof text, "no tile 0x%02x shown in ", tile);
        *why = text + keyword;
        return std::nullopt;
    }
    return Target{found, control, found->GetWindowRect()};
}

GUI* FindByCaption(GUI* root, const char* caption)
{
    return WalkShown(root, [caption](GUI* gui) {
        // The captions are compared byte for byte without conversion, so the text asked for must
        // be in the encoding the GUI holds.
        const char* own = gui->GetCaption();
        return own != nullptr && std::strcmp(own, caption) == 0 && IsOnScreen(gui);
    });
}

GUI* FindEndPanel(GUI* root) { return FindByCaption(root, kEndPanelCaption); }

std::vector<std::string> CoveringCaptions(const GUI* control)
{
    std::vector<std::string> captions;
    const Rect place = control->GetWindowRect();
    // Climbs one level per turn, since a later sibling of an ancestor is also drawn over the
    // control. The rectangle compared stays that of the control, not of the ancestor reached.
    for (const GUI* gui = control; gui->GetParent() != nullptr; gui = gui->GetParent()) {
        const GUI* parent = gui->GetParent();
        bool after = false;
        for (int i = 0; GUI* sibling = parent->GetChildAt(i); ++i) {
            // A covering GUI without a caption still adds an empty string, so the cover is not
            // lost from the answer.
            if (after && sibling->IsVisible() && !IntersectRect(sibling->GetWindowRect(), place).IsEmpty())
                captions.emplace_back(sibling->GetCaption() != nullptr ? sibling->GetCaption() : "");
            // Set after the test above, so gui never counts as its own cover: with children A, B,
            // C and gui B, only C is tested.
            after = after || sibling == gui;
        }
    }
    return captions;
}

std::vector<PanelText> PanelTexts(GUI* panel)
{
    std::vector<PanelText> texts;
    const Rect place = panel->GetWindowRect();
    // The visitor answers false throughout, which keeps the walk going over the whole panel
    // instead of stopping at the first text.
    WalkShown(panel, [&](GUI* gui) {
        const auto* text = dynamic_cast<uiTextCtrl*>(gui);
        // GetTextLength counts characters, not bytes: the GBK text ends at its NUL.
        if (text != nullptr && text->GetTextLength() > 0 && IsOnScreen(text)) {
            const Rect r = text->GetWindowRect();
            texts.push_back({r.left - place.left, r.top - place.top, platform::GbkToUtf8(text->GetText())});
        }
        return false;
    });
    // Rows are told apart by exact y: (50,10), (5,12), (20,10) become (20,10), (50,10), (5,12).
    // Texts at the same place keep the order of the walk.
    std::stable_sort(texts.begin(), texts.end(), [](const PanelText& a, const PanelText& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    return texts;
}

std::vector<std::string> ChatLines(GUI* chatView, size_t count)
{
    std::vector<std::string> out;
    const auto* rich = dynamic_cast<uiRichView*>(chatView);
    const auto* view = rich != nullptr ? dynamic_cast<const RichTextView*>(rich->View()) : nullptr;
    if (view == nullptr)
        return out;
    const auto& lines = view->Document().Lines();
    // The sizes are unsigned, so the comparison must come before the subtraction: 3 lines with
    // count 10 start at 0 instead of wrapping, and 10 lines with count 3 start at 7.
    const size_t first = lines.size() > count ? lines.size() - count : 0;
    for (size_t i = first; i < lines.size(); ++i) {
        std::string text;
        // Items of other kinds are dropped. Picture 7 becomes "/07e", its two digits written one
        // by one.
        for (const MarkupItem& item : lines[i].items) {
            if (item.kind == MarkupItem::kText)
                text += item.text;
            else if (item.kind == MarkupItem::kPicture)
                text += "/" + std::to_string(item.picture / 10) + std::to_string(item.picture % 10) + "e";
        }
        out.push_back(platform::GbkToUtf8(text));
    }
    return out;
}

int64_t ChatEngineFrames(GUI* chatView)
{
    const auto* rich = dynamic_cast<const uiRichView*>(chatView);
    return rich != nullptr ? rich->EngineFrames() : -1;
}

std::string ControlText(const GUI* control)
{
    // Each notice goes through this same function; hidden and empty ones are left out, so no
    // separator stands without text beside it.
    if (const auto* moving = dynamic_cast<const uiMovingText*>(control)) {
        std::string notices;
        for (int i = 0; GUI* message = moving->GetChildAt(i); ++i) {
            const std::string line = message->IsVisible() ? ControlText(message) : std::string();
            if (!line.empty())
                notices += (notices.empty() ? "" : " | ") + line;
        }
        return notices;
    }
    // A text control's text, or what an edit box holds (typed into it).
    const char* shown = nullptr;
    if (const auto* text = dynamic_cast<const uiTextCtrl*>(control))
        shown = text->GetText();
    else if (const auto* edit = dynamic_cast<const uiEditCtrl*>(control))
        shown = edit->GetText();
    return shown != nullptr ? platform::GbkToUtf8(shown) : std::string();
}

std::vector<Rect> NoticeRects(const GUI* control)
{
    // Applies the same test as ControlText, so the rectangles match the joined notices one for one
    // and in order.
    std::vector<Rect> rects;
    if (const auto* moving = dynamic_cast<const uiMovingText*>(control))
        for (int i = 0; GUI* message = moving->GetChildAt(i); ++i)
            if (message->IsVisible() && !ControlText(message).empty())
                rects.push_back(message->GetWindowRect());
    return rects;
}

std::string ViewUrl(const GUI* control)
{
    // Each step may give null (another class, no view, no address yet), and null falls through to
    // the empty string.
    const auto* web = dynamic_cast<const WebViewControl*>(control);
    const WebView* view = web != nullptr ? web->View() : nullptr;
    const char* url = view != nullptr ? view->GetLocationUrl() : nullptr;
    return url != nullptr ? platform::GbkToUtf8(url) : std::string();
}

}  // namespace automation

/*
 * Fills the room's user list and chat controls, finding each control by keyword in the frame
 * module and keeping the pointer until Forget drops it. The list's columns come from two sources:
 * headers are built-in texts that the list's own style may override, while the visible codes and
 * widths arrive through SetColumns. RebuildColumns joins both into one text for the list, and
 * SetRow then writes a cell per visible code under the same column names. The headers are loaded
 * when the list is first found, so code that needs them goes through GetUserList first.
 */
#include "framework/room/RoomPanels.h"

#include <algorithm>
#include <vector>

#include "engine/gui/GuiTypes.h"
#include "framework/room/EmotionCodes.h"
#include "framework/room/PlayerInfo.h"
#include "framework/uiGameFramework.h"
#include "ui/controls/StrUtil.h"
#include "ui/controls/uiEditCtrl.h"
#include "ui/controls/uiListView.h"
#include "ui/controls/uiRichView.h"

namespace {

// In bytes, not characters: 31 two-byte characters and one ASCII letter fill it.
constexpr size_t kMaxHeader = 63;

std::string CutHeader(const std::string& text)
{
    // Headers are cut at a character boundary, never inside a GBK pair.
    size_t end = 0;
    while (end < text.size()) {
        // A byte from 0x81 up starts a pair and counts as two, unless it is the last byte of the
        // text. After 62 ASCII bytes a pair would reach 64, over the limit of 63, so the cut falls
        // at 62 and the pair is dropped whole.
        const size_t width = static_cast<unsigned char>(text[end]) >= 0x81 && end + 1 < text.size() ? 2 : 1;
        if (end + width > kMaxHeader)
            break;
        end += width;
    }
    return text.substr(0, end);
}

// SetRow uses this key both to write and to remove a row, so the two must keep building it the
// same way.
std::string RowKey(uint32_t nid, uint32_t bid) { return std::to_string(PlayerKey(nid, bid)); }

} // namespace

GUI* RoomPanels::FindFrameControl(const char* keyword) const
{
    return framework_->Modules().FindControlInModule(framework_->Modules().Slot(kModuleFrame), keyword);
}

// Only the pointers go; headers, column codes and widths stay. The next getter searches again, so
// a call made while the old module still exists would pick up the old controls once more.
void RoomPanels::Forget()
{
    userList_ = nullptr;
    chatView_ = nullptr;
    chatInput_ = nullptr;
}

// --- User list ---

void RoomPanels::EnterDefinitions()
{
    // Stops at the first code without a built-in header, so those codes have to run from 0 without
    // a gap.
    for (uint8_t code = 0; const char* header = DefaultColumnHeader(code); ++code)
        headers_[code] = header;
}

uiListView* RoomPanels::GetUserList()
{
    if (userList_ != nullptr)
        return userList_;
    userList_ = dynamic_cast<uiListView*>(FindFrameControl("KW_USER_LIST"));
    if (userList_ != nullptr) {
        EnterDefinitions();
        // The order matters: the built-in headers go in first and the style's texts then replace
        // those they name.
        ApplyHeadCols(userList_->GetStyle().HeadCols.c_str());
    }
    return userList_;
}

void RoomPanels::ApplyHeadCols(const char* text)
{
    // An empty setting leaves the built-in headers as they are.
    if (text == nullptr || *text == '\0')
        return;
    std::vector<std::string> items;
    StrUtil::Split(text, ",", items);
    for (const std::string& item : items) {
        std::vector<std::string> parts;
        StrUtil::Split(item, "'", parts);
        if (parts.size() < 3)
            continue;
        const int code = StrUtil::ToInt(parts[0].c_str());
        if (code < 0 || code > 255)
            continue;
        // For "3'Name'80" the header of code 3 becomes "Name". Codes outside 0 to 255 were skipped
        // above, because the cast would wrap 256 round to 0.
        headers_[static_cast<uint8_t>(code)] = CutHeader(parts[1]);
    }
}

const std::string* RoomPanels::Header(uint8_t code) const
{
    auto it = headers_.find(code);
    return it != headers_.end() ? &it->second : nullptr;
}

int RoomPanels::SetColumns(const uint8_t* codes, const uint8_t* widths, uint8_t count)
{
    if (count == 0 || codes == nullptr || widths == nullptr)
        return 0;
    // The arrays hold 64 entries; a larger count is taken as 64.
    count_ = static_cast<uint8_t>(std::min<size_t>(count, kMaxColumns));
    // All 64 entries are copied whatever the count, so both arrays must really be that long even
    // when only two columns are in use.
    std::copy(codes, codes + kMaxColumns, codes_);
    std::copy(widths, widths + kMaxColumns, widths_);
    RebuildColumns();
    return 1;
}

void RoomPanels::RebuildColumns()
{
    uiListView* list = GetUserList();
    if (list == nullptr)
        return;
    std::string spec;
    for (uint8_t i = 0; i < count_; ++i) {
        const std::string* header = Header(codes_[i]);
        if (header == nullptr)
            continue;
        // Tested on the text and not on the index: if the first code has no header and is skipped,
        // the list must not begin with a comma. Codes 3 and 9 with widths 80 and 40 give
        // "3'A'80,9'B'40".
        if (!spec.empty())
            spec += ',';
        spec += std::to_string(codes_[i]) + "'" + *header + "'" + std::to_string(widths_[i]);
    }
    list->SetColumns(spec.c_str());
}

int RoomPanels::SetRow(uint32_t nid, uint32_t bid, const PlayerInfo* player)
{
    uiListView* list = GetUserList();
    if (list == nullptr)
        return 0;
    const std::string key = RowKey(nid, bid);
    if (player == nullptr) {
        list->RemoveRows(key.c_str());
        return 1;
    }
    for (uint8_t i = 0; i < count_; ++i) {
        // The column is addressed by its code in decimal, the same name RebuildColumns gave it.
        const std::string column = std::to_string(codes_[i]);
        const UserListCell cell = FormatUserListCell(codes_[i], *player);
        list->SetCell(key.c_str(), ListViewCell{column.c_str(), cell.text.c_str(), cell.image, cell.frame});
    }
    return 1;
}

// --- Chat ---

uiRichView* RoomPanels::GetChatView()
{
    if (chatView_ == nullptr)
        chatView_ = dynamic_cast<uiRichView*>(FindFrameControl("KW_CHAT_PANEL_RICH_VIEW"));
    return chatView_;
}

uiEditCtrl* RoomPanels::GetChatInputControl()
{
    if (chatInput_ == nullptr)
        chatInput_ = dynamic_cast<uiEditCtrl*>(FindFrameControl("KW_CHAT_PANEL_EDIT_CTRL"));
    return chatInput_;
}

void RoomPanels::AppendChatLine(bool lineBreak, const char* text, uint32_t colour)
{
    uiRichView* view = GetChatView();
    if (view == nullptr)
        return;
    if (lineBreak)
        view->AppendLineBreak();
    view->AppendText(text != nullptr ? text : "", colour);
    view->ScrollToEnd();
}

std::string RoomPanels::GetChatInput()
{
    uiEditCtrl* input = GetChatInputControl();
    return input != nullptr ? EscapeChatInput(input->GetText()) : std::string();
}

int RoomPanels::SetChatInput(const char* text)
{
    uiEditCtrl* input = GetChatInputControl();
    if (input == nullptr)
        return 0;
    if (text != nullptr && *text != '\0')
        input->SetText(text, 0, 0);
    else
        input->Clear();
    // Done after clearing as well as after setting a text, so the player can type on at once.
    input->SetShellRole(kRoleActive);
    return 1;
}

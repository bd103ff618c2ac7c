#pragma once
// The room's panels in the frame module: the user list (one row per player,
// columns chosen by the server) and the chat controls (the chat view and
// the input line). Controls are looked up on first use and kept; while one
// is missing the operations that need it do nothing.
#include <cstdint>
#include <map>
#include <string>

class GUI;
class PlayerInfo;
class uiEditCtrl;
class uiGameFramework;
class uiListView;
class uiRichView;

class RoomPanels {
public:
    static constexpr size_t kMaxColumns = 64;

    explicit RoomPanels(uiGameFramework* framework) : framework_(framework) {}

    // --- User list ---
    uiListView* GetUserList();
    // "code'header'width" items joined by ","; each item of three parts or
    // more renames its column (the width is not used).
    void ApplyHeadCols(const char* text);
    // Framework message 3; a count of 0 changes nothing (answer 0).
    int SetColumns(const uint8_t* codes, const uint8_t* widths, uint8_t count);
    void RebuildColumns();
    // One cell per visible column under the player's row key; a null player
    // removes the row. 0 without the list control.
    int SetRow(uint32_t nid, uint32_t bid, const PlayerInfo* player);
    // The header of a column code, null when it has none.
    const std::string* Header(uint8_t code) const;
    uint8_t ColumnCount() const { return count_; }

    // --- Chat ---
    uiRichView* GetChatView();
    uiEditCtrl* GetChatInputControl();
    // Adds a line (a line break first when asked) in the colour and scrolls
    // to the end; nothing without the view.
    void AppendChatLine(bool lineBreak, const char* text, uint32_t colour);
    // The input's text with "<" and ">" escaped; empty without the input.
    std::string GetChatInput();
    // Replaces the input's text (empty or null clears it) and gives the input
    // the keyboard focus. 0 without the input.
    int SetChatInput(const char* text);

    // Forgets every control found (the frame module is going away).
    void Forget();

private:
    GUI* FindFrameControl(const char* keyword) const;
    void EnterDefinitions();

    uiGameFramework* framework_;
    std::map<uint8_t, std::string> headers_;
    uint8_t codes_[kMaxColumns] = {};
    uint8_t widths_[kMaxColumns] = {};
    uint8_t count_ = 0;
    uiListView* userList_ = nullptr;
    uiRichView* chatView_ = nullptr;
    uiEditCtrl* chatInput_ = nullptr;
};

// The cell of one column code for a player: its text, or its icon resource
// and frame (image empty for text cells).
struct UserListCell {
    std::string text;
    const char* image = "";
    int32_t frame = 0;
};
UserListCell FormatUserListCell(uint8_t code, const PlayerInfo& player);
// The built-in header of a column code, null for an unknown code.
const char* DefaultColumnHeader(uint8_t code);

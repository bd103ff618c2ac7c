// The room's chat: printing lines into the chat view, sending the input as
// a chat request with its length limit and target, the chat target text,
// and emotion codes (inserting them and turning them into pictures).
#include <string>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/gui/uiTextCtrl.h"
#include "engine/resources/IniFile.h"
#include "framework/browser/EmotionImages.h"
#include "framework/room/EmotionCodes.h"
#include "framework/uiGameFramework.h"
#include "ui/controls/uiEditCtrl.h"

namespace {

// The longest chat text the room sends, in bytes.
constexpr size_t kMaxChatText = 255;

} // namespace

void uiGameFramework::PrintChatLine(uint32_t colour, const std::string& text)
{
    if (gameGui_ != nullptr && gameGui_->OnPrintChatLine(colour, text.c_str()))
        return;
    AppendChatLine(text, colour);
}

void uiGameFramework::PrintSystemLine(uint32_t colour, const std::string& text) { AppendChatLine(text, colour); }

int uiGameFramework::SendChat(uint32_t colour, const char* text)
{
    if (text == nullptr)
        text = "";
    const int taken = gameGui_ != nullptr ? gameGui_->OnChatInput(colour, text) : 0;
    if (std::char_traits<char>::length(text) > kMaxChatText) {
        PrintChatLine(gameGui_ != nullptr ? gameGui_->GetSystemTextColour() : 0,
                      "【系统提示】您输入的聊天信息太长了!");
        return 0;
    }
    if (taken != 0)
        return 0;
    // Counting down to the close the client has left the table (or lost
    // its link): nobody would read the line, and the player is told so
    // rather than seeing it vanish.
    if (closeTimerRunning_) {
        PrintChatLine(gameGui_ != nullptr ? gameGui_->GetSystemTextColour() : 0,
                      "【系统提示】客户端即将关闭，聊天信息没有发出!");
        return 1;
    }
    uint32_t ownNid = 0, ownBid = 0;
    if (!GetSelfId(&ownNid, &ownBid) || FindPlayerById(ownNid, ownBid) == nullptr)
        return 1;
    // Everybody, unless the target is another known player.
    const bool everybody = FindPlayerById(chatTargetNid_, chatTargetBid_) == nullptr ||
                           (chatTargetNid_ == ownNid && chatTargetBid_ == ownBid);
    if (everybody)
        SendChatRequest(1, colour, 0, 0, text);
    else
        SendChatRequest(0, colour, chatTargetBid_, chatTargetNid_, text);
    return 1;
}

int uiGameFramework::SetChatTarget(uint32_t nid, uint32_t bid)
{
    auto* label = dynamic_cast<uiTextCtrl*>(FindFrameControl("", "KW_CHAT_PANEL_TEXT_CHAT_TO"));
    if (label == nullptr)
        return 1;
    chatTargetNid_ = nid;
    chatTargetBid_ = bid;
    std::string text;
    const int supplied = gameGui_ != nullptr ? gameGui_->GetChatTargetText(nid, bid, &text) : 0;
    PlayerInfo* target = FindPlayerById(nid, bid);
    if (supplied == 0) {
        text.clear();
        if (target != nullptr && !IsSelf(nid, bid) && gameGui_ != nullptr)
            text = std::string("To:") + target->GetNickname();
    }
    label->ClearText();
    label->SetText(text.c_str(), 0);
    return 1;
}

void uiGameFramework::GetChatTarget(uint32_t* nid, uint32_t* bid) const
{
    if (nid != nullptr)
        *nid = chatTargetNid_;
    if (bid != nullptr)
        *bid = chatTargetBid_;
}

int uiGameFramework::InsertEmotionCode(uint32_t index)
{
    uiEditCtrl* input = EmotionInput();
    if (input == nullptr)
        return 0;
    const std::string text = std::string(input->GetText() != nullptr ? input->GetText() : "") + EmotionCode(index);
    input->SetText(text.c_str(), 0, 0);
    return 1;
}

void uiGameFramework::LoadEmotionPath(const char* pathRes)
{
    std::string relative;
    if (pathRes != nullptr) {
        relative = pathRes;
    } else if (IIniFile* layout = CreateIniFile()) {
        if (layout->LoadFile(ResolvePath("Layout.ini").c_str(), 0))
            relative = layout->GetString("EMOTION", "PathRes", "");
        layout->Release();
    }
    emotionFolder_ = ResolvePath(relative);
    EmotionImages::Get().SetFolder(emotionFolder_);
}

void uiGameFramework::ConvertEmotionCodes(std::string& out, const char* text) const
{
    ::ConvertEmotionCodes(out, text, emotionFolder_);
}

std::string uiGameFramework::ComposeEmotionLine(const char* name, const char* message)
{
    std::string line = name != nullptr ? name : "";
    ConvertEmotionCodes(line, message);
    return line;
}

void uiGameFramework::SetUserListColumns(const uint8_t* codes, const uint8_t* widths, uint8_t count)
{
    // New columns empty the list: every player's row is written again.
    if (panels_.SetColumns(codes, widths, count) == 0)
        return;
    players_.FindIf([this](PlayerInfo* p) {
        panels_.SetRow(p->GetNid(), p->GetBid(), p);
        return false;
    });
}

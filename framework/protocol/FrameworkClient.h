#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/protocol/FrameworkMessages.h"
#include "framework/protocol/GameStreamGui.h"
#include "framework/protocol/ProtocolClient.h"
#include "framework/protocol/UserRecord.h"

// The framework's side of the protocol: the reporting overrides of the
// protocol client, the game-stream router with the framework messages and
// the text commands, and the game's senders. The operations it calls on the
// framework GUI (chat lines, controls, players, tournament texts) are
// virtual and do nothing here; the framework GUI derives from this class and
// fills them.
class FrameworkClient : public ProtocolClient {
public:
    using ProtocolClient::ProtocolClient;

    // The game's main GUI, or null before it exists.
    virtual GameStreamGui* GetGameGui() { return nullptr; }

    // --- Game-stream router and senders ---
    void PacketFromServer(uint16_t subId, const uint8_t* data, uint16_t size) override;
    // A game message (sub-id 257 and up, 1 to 3072 bytes); 0 and nothing sent
    // when refused, else the link's answer.
    int SendGameData(uint16_t subId, const void* data, size_t size);
    // A text command with its terminating zero; texts of 3072 bytes or more
    // are refused (0).
    int SendTextCommand(const char* text);
    // The game first, then the key table; texts without "=>" are ignored.
    void ParseTextCommand(const char* text);
    // The last framework message 2 (all zero before one arrived); answers 1.
    int GetRoomPlace(RoomPlaceRecord& out) const;
    // Whether a control keyword is in the reported list of message 19.
    bool IsListed(const std::string& keyword) const;
    // The enter buttons of framework message 17: bit 0 shows and enables
    // the start button, bit 1 the change-seat button; a clear bit leaves its
    // button as it is. A game that takes the message shows them through
    // this when it is ready for them.
    void ShowEnterButtons(uint8_t flags);
    bool IsConnected() const { return connected_; }
    bool IsGameInProgress() const { return gameInProgress_; }

    // --- Reporting overrides ---
    void OnConnectState(int state) override;
    void GetClientVersion(uint32_t& version) override;
    void OnLoginResult(uint8_t result) override;
    void OnPrintErrorInfo(const std::string& text) override;
    void OnPlayerLeave() override;
    void OnPacketGameExtraData(const uint8_t* body, size_t length) override;

    // --- Framework GUI operations (filled by the framework GUI) ---
    // Adds a system line (kind 1) to the chat panel in the colour.
    virtual void PrintSystemLine(uint32_t /*colour*/, const std::string& /*text*/) {}
    virtual void PrintChatLine(uint32_t /*colour*/, const std::string& /*text*/) {}
    // Leaves and closes now (0) or after a countdown in seconds.
    virtual void CloseClient(int /*seconds*/) {}
    virtual void ShowMessageBox(const char* /*text*/, const char* /*caption*/) {}
    virtual void SetUserListColumns(const uint8_t* /*codes*/, const uint8_t* /*widths*/, uint8_t /*count*/) {}
    virtual void OnPlayerRecord(uint32_t /*nid*/, uint32_t /*bid*/, const PlayerRecord* /*record*/,
                                const PlayerStatus* /*status*/)
    {
    }
    virtual void OnPlayerChanged(uint32_t /*nid*/, uint32_t /*bid*/, uint8_t /*value*/) {}
    virtual void OnPlayerLeft(uint32_t /*nid*/, uint32_t /*bid*/, const char* /*text*/) {}
    virtual void OnPlayerArrived(uint32_t /*nid*/, uint32_t /*bid*/, uint32_t /*value*/) {}
    virtual void OnPlayerMessage9(uint32_t /*nid*/, uint32_t /*bid*/, const uint32_t (&/*values*/)[3]) {}
    // Answers non-zero when the tournament's moving-text control exists.
    virtual int AddMatchMovingText(const std::string& /*text*/) { return 0; }
    // The name and the message with emotion codes turned into pictures.
    virtual std::string ComposeEmotionLine(const char* name, const char* message);
    virtual int ShowControl(const char* /*keyword*/, int /*value*/, int /*flag*/) { return 0; }
    virtual int ShowEnableControl(const char* /*keyword*/, int /*show*/, int /*enable*/) { return 0; }
    virtual int LayoutControl(const char* /*module*/, const char* /*keyword*/) { return 0; }
    virtual void HideMatchNormal() {}
    // Stops the tournament's rest clock (a hidden clock would still count
    // down and close the client in the middle of the next hand).
    virtual void StopMatchRestTime() {}
    // Points the HTML view of an advertisement control at the URL.
    virtual int NavigateFrameView(const char* /*keyword*/, const char* /*url*/) { return 0; }
    // The resolved "Ad\Ad.png" with its folder created; empty without the
    // centre advertisement control or when the folder cannot be made.
    virtual std::string PrepareCenterAdPath() { return {}; }
    virtual int ShowCenterAd() { return 0; }

    // Text commands, in key-table order; PrintSystemText prints and answers 0.
    virtual int SetMatchTime(const std::string&) { return 0; }
    virtual int SetMatchAd(const std::string&) { return 0; }
    virtual int SetMatchPlayerCountText(const std::string&) { return 0; }
    virtual int SetMatchPromotionCount(const std::string&) { return 0; }
    virtual int SetMatchPlayerValues(const std::string&) { return 0; }
    virtual int PrintSystemText(const std::string& text);
    virtual int SetMatchScoreCount(const std::string&) { return 0; }
    // The keys UL, RKL, PL, FI and UGI reach this operation, which does nothing.
    virtual int SpareTextCommand(const std::string&) { return 0; }
    virtual int SetMatchInfoTexts(const std::string&) { return 0; }
    virtual int ShowMatchMessage(const std::string&) { return 0; }
    virtual int ShowMatchOutAndClose(const std::string&) { return 0; }
    virtual int StartMatchRestTime(const std::string&) { return 0; }
    virtual int ShowMatchRestButtons(const std::string&) { return 0; }
    virtual int ShowMatchContinueButton(const std::string&) { return 0; }
    virtual int ShowMatchAward(const std::string&) { return 0; }

private:
    // Reads and acts on one framework message (sub-id 1 to 255).
    void OnFrameworkMessage(uint16_t subId, const uint8_t* data, uint16_t size);
    void OnRoomChatLineMessage(const RoomChatLine& line);
    void OnAdvertisement(const AdvertisementRecord& ad);

    bool connected_ = false;
    bool gameInProgress_ = false;
    RoomPlaceRecord roomPlace_{};
    std::vector<std::string> reportedKeywords_;
};

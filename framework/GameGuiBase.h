#pragma once
// The framework's only view of the game's main GUI (the GUI that fills the
// game area). The framework offers it clicks, control events, chat lines and
// room replies first (a non-zero answer means the game handled the call and
// the framework skips its own handling), tells it of players, countdowns,
// window messages and resizes, and asks it for values (client version,
// system text colour, seat conversions, area size). Every call site tests
// for a game GUI first and behaves as if it answered 0 when there is none.
// Player ids are passed as (nid, bid).
#include <cstdint>
#include <string>

#include "engine/gui/GUI.h"
#include "framework/protocol/GameStreamGui.h"

class PlayerInfo;

class GameGuiBase : public GUI, public GameStreamGui {
public:
    static const RuntimeClass kRuntimeClass;

    GameGuiBase() = default;
    ~GameGuiBase() override = default;
    const RuntimeClass* GetRuntimeClass() const override;

    // Game messages (sub-id 256 and above); told.
    int OnGameStream(uint16_t subId, const uint8_t* data, uint16_t size) override;
    virtual int Spare1(intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
    // Every control event of the framework's screens; offered first.
    virtual int OnControlEvent(uint32_t code, int32_t a, int32_t b, const char* type, int32_t value,
                               const char* keyword) = 0;
    virtual int OnChatInput(uint32_t /*colour*/, const char* /*text*/) { return 0; }
    virtual int OnPrintChatLine(uint32_t /*colour*/, const char* /*text*/) { return 0; }
    // 0 means this player matches the search values.
    virtual int MatchPlayer(intptr_t, intptr_t, intptr_t, PlayerInfo* /*player*/) { return 0; }
    virtual int OnPlayerEnter(uint32_t /*nid*/, uint32_t /*bid*/, int32_t /*zero*/) { return 0; }
    virtual int OnPlayerFlag(uint32_t /*nid*/, uint32_t /*bid*/, uint8_t /*flag*/) { return 0; }
    virtual int OnPlayerLeave(uint32_t /*nid*/, uint32_t /*bid*/, const std::string& /*text*/) { return 0; }
    virtual int OnPlayerValue(uint32_t /*nid*/, uint32_t /*bid*/, uint32_t /*value*/) { return 0; }
    virtual int OnFrameworkMessage9(uint32_t /*nid*/, uint32_t /*bid*/, uint32_t, uint32_t) { return 0; }
    // Each second of a running countdown; non-zero stops it.
    virtual int OnCountdown(uint32_t /*id*/, uint32_t /*secondsLeft*/) { return 0; }
    // Every window message of the framework GUI but WM_TIMER; told.
    virtual int OnWindowMessage(uint32_t /*message*/, uintptr_t /*wparam*/, intptr_t /*lparam*/) { return 0; }
    using GUI::OnWindowMessage;
    virtual int Spare2(intptr_t, intptr_t, intptr_t) { return 0; }
    virtual int Spare3(intptr_t, intptr_t, intptr_t) { return 0; }
    virtual int OnFaceFrameDone() { return 0; }
    // GetClientVersion (out value, left untouched by default) comes from
    // GameStreamGui.
    virtual int Spare4() { return 0; }
    // OnFrameworkMessage12 and 13 (told) come from GameStreamGui.
    // The colour of the framework's system chat lines.
    uint32_t GetSystemTextColour() override { return 0xFFFFFFFF; }
    virtual int FormatGiftText(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
    virtual int FormatGainText(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
    // Non-zero when the text was supplied.
    virtual int GetChatTargetText(uint32_t /*nid*/, uint32_t /*bid*/, std::string* /*text*/) { return 0; }
    virtual int IsMale(uint8_t sex) { return sex == '1' ? 1 : 0; }
    virtual int IsFemale(uint8_t sex) { return sex != '1' ? 1 : 0; }
    virtual int Spare5(intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
    virtual int OnBeforeResize() { return 0; }
    // Its answer is the resize's answer.
    virtual int OnAfterResize() { return 0; }
    virtual int OnStop() { return 0; }
    // Once, when the framework starts counting down to its close (the stay
    // is over: left, sent away, the rest ran out or the link was lost); the
    // seconds of the countdown. Told.
    virtual int OnCloseCountdown(int32_t /*seconds*/) { return 0; }
    virtual int OnChatMessage(uint32_t /*nid*/, uint32_t /*bid*/, int32_t /*kind*/, uint32_t /*colour*/,
                              const std::string& /*text*/)
    {
        return 0;
    }
    virtual int OnPopupMessage(const std::string& /*title*/, const std::string& /*text*/) { return 0; }
    // Room replies, offered first; the values in the reply's order.
    virtual int OnRespSendTwitterMsg(const void* /*reply*/, size_t /*size*/) { return 0; }
    virtual int OnRespFriendOp(const void* /*reply*/, size_t /*size*/) { return 0; }
    virtual int Spare6(intptr_t, intptr_t, intptr_t) { return 0; }
    // Once, when the framework has been created and placed; told.
    virtual int OnFrameworkCreated() { return 0; }
    virtual int OnRespQueryFollowState(const void* /*reply*/, size_t /*size*/) { return 0; }
    virtual int OnRespGetUserRecent(const void* /*reply*/, size_t /*size*/) { return 0; }
    virtual int OnRespRelationForce(const void* /*reply*/, size_t /*size*/) { return 0; }
    virtual int OnRespSignUp(const void* /*reply*/, size_t /*size*/) { return 0; }
    virtual int OnRespPlayerFaceFrame(uint32_t /*nid*/, uint32_t /*bid*/, int32_t /*frame*/,
                                      const std::string& /*text*/)
    {
        return 0;
    }
    // OnEnterButtons (offered first) comes from GameStreamGui.
    // The chat text about to be sent; the game may change the colour.
    virtual int OnChatSend(uint32_t* /*colour*/, const char* /*text*/) { return 0; }
    // OnTextCommand and OnRoomChatLine (offered first) come from GameStreamGui.
    // The size the framework's window takes when maximised; 0 x 0 fills the
    // work area.
    virtual int GetAreaSize(int32_t* width, int32_t* height);
    virtual int ToServerSeat(int32_t viewSeat) = 0;
    virtual int ToViewSeat(int32_t serverSeat) = 0;
    // OnCenterAd comes from GameStreamGui.
    virtual int OnRespVipKickUser(uint8_t /*result*/) { return 0; }
};

// The game GUI the framework uses until the game area exists: every
// default, no control event taken, seats converted as they are.
class BareGameGui : public GameGuiBase {
public:
    int OnControlEvent(uint32_t, int32_t, int32_t, const char*, int32_t, const char*) override { return 0; }
    int ToServerSeat(int32_t viewSeat) override { return viewSeat; }
    int ToViewSeat(int32_t serverSeat) override { return serverSeat; }
};

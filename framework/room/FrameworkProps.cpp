// The framework's props services: the props requests, the buying check of a
// use, the props replies written into the store and the item library, and
// the item library's start-up from Layout.ini [PROPS].
#include <charconv>
#include <cstdio>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/resources/IniFile.h"
#include "framework/FrameworkMain.h"
#include "framework/protocol/SystemText.h"
#include "framework/room/PropsRecords.h"
#include "framework/room/ReadRecordBody.h"
#include "framework/uiGameFramework.h"
#include "platform/Window.h"
#include "ui/controls/StrUtil.h"

namespace {

constexpr uint32_t kBuglePropId = 301;
// UsePropsOnPlayer refuses types above this.
constexpr uint32_t kMaxUseType = 2;
// How far the hand-cursor search walks "KW_PROP_CASE_<i>".
constexpr int32_t kMaxPropCases = 65525;

// A whole decimal number, or nothing ("10" yes; "", "1O", "10 " no).
bool ParseWholeNumber(const std::string& text, int64_t* out)
{
    // from_chars skips no leading blanks and stops at the first character that is not part of the
    // number, so the end must be compared too: "12a" parses as 12 but stops before the "a". Empty
    // text and numbers beyond 64 bits come back as errors.
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, *out);
    return error == std::errc() && end == last && first != last;
}

} // namespace

// Succeeds only when the own ids are known and the room has a player with them. Callers that just
// need that answer pass null; otherwise the output is written on success only.
int uiGameFramework::FindSelf(RoomPlayerRef* out)
{
    uint32_t nid = 0, bid = 0;
    RoomPlayerRef self;
    if (!GetSelfId(&nid, &bid) || !FindRoomPlayer(nid, bid, &self))
        return 0;
    if (out != nullptr)
        *out = self;
    return 1;
}

int uiGameFramework::RequestPropsData()
{
    return SendPacket(CMDT_REQPLAYERPROPSDATA, 4, [](OutputStream& out) { WritePropsDataRequest(out); });
}

// Looks up the price entry, checks that the ingots cover what is missing from the owned count,
// then sends the request. Returns 1 only when the packet was sent.
int uiGameFramework::UseProps(uint32_t propId, uint32_t wanted, int32_t areaId, int32_t numId, const char* target)
{
    const PropsPriceEntry* entry = itemLibrary_.FindPrice(propId);
    if (entry == nullptr)
        return 0;
    // The entry was found by its propsid; the request also carries the entry's own id, which is a
    // different attribute.
    const uint32_t itemId = static_cast<uint32_t>(StrUtil::ToInt(entry->id));
    const uint32_t owned = itemLibrary_.GetOwnedCount(propId);
    const uint32_t colour = gameGui_ != nullptr ? gameGui_->GetSystemTextColour() : 0;
    // Only the shortfall is paid for. With 5 wanted, 2 owned, a price of 10 and 20 ingots, the 3
    // missing cost 30, so wanted drops to 2 + 20 / 10 = 4 and the second message is printed. With
    // none owned and 5 ingots, wanted becomes 0 and the use is refused.
    if (owned < wanted) {
        // A price that is not a positive number cannot be bought with; the
        // division below needs it above 0.
        int64_t price = 0;
        if (!ParseWholeNumber(entry->price, &price) || price <= 0) {
            WriteLog(kLogToFile, "【道具提示old】UseProps: props %u has no usable price (\"%s\"); not bought", propId,
                     entry->price.c_str());
            return 0;
        }
        const int64_t balance = itemLibrary_.GetOwnProps().ingots;
        if (balance < price * (static_cast<int64_t>(wanted) - owned)) {
            wanted = owned + static_cast<uint32_t>(balance / price);
            if (wanted == 0) {
                PrintChatLine(colour, "您已经没有足够的元宝购买这个道具了！");
                return 0;
            }
            PrintChatLine(colour, "您已经用光了你所有的元宝了！");
        }
    }
    // Reached with 0 when the caller asked for none: no owned count is below 0, so the price check
    // above was skipped.
    if (wanted == 0)
        return 0;
    UsePropsRequest request{propId, owned, {}, itemId};
    // A target text from the caller replaces the area and number ids. Without one, area 3 and
    // number 7 give "areaid=3;numid=7;", and even two 11-character numbers make 37 characters,
    // which fits the buffer.
    if (target != nullptr && *target != '\0') {
        request.target = target;
    } else {
        char text[64];
        std::snprintf(text, sizeof text, "areaid=%d;numid=%d;", areaId, numId);
        request.target = text;
    }
    WriteLog(kLogToFile, "【道具提示old】UseProps[Name:%s, PropID:%d, PropCount:%d]!", "", static_cast<int>(propId),
             static_cast<int>(owned));
    // Both exception types lead to the log line below and a return of 0, so a request that cannot
    // be written does not bring down the caller.
    try {
        const int sent = SendPacket(CMDT_REQUSEPROPS, kUsePropsRequestMax,
                                    [&](OutputStream& out) { WriteUsePropsRequest(out, request); });
        return sent > 0 ? 1 : 0;
    } catch (const biosexception&) {
    } catch (const agproexception&) {
    }
    // The request has room for 516 bytes: a target of 502 bytes or more
    // (in the three-byte length form) does not fit and nothing is sent.
    WriteLog(kLogToFile, "【道具提示old】UseProps: the target text of %zu bytes does not fit the request; not sent",
             request.target.size());
    return 0;
}

// Unlike UseProps, this checks no price or balance. The target must be in the room, because the
// packet needs that player's ptnumid.
int uiGameFramework::UsePropsOnPlayer(uint32_t nid, uint32_t bid, uint32_t propId, uint32_t wanted, uint32_t type)
{
    RoomPlayerRef targetPlayer;
    if (!FindRoomPlayer(nid, bid, &targetPlayer) || type > kMaxUseType)
        return 0;
    const uint32_t owned = itemLibrary_.GetOwnedCount(propId);
    RoomPlaceRecord place{};
    GetRoomPlace(place);
    UsePropsOnPlayerRequest request{};
    request.windowValue = 0;
    request.roomPlace = place.value1;
    request.propId = propId;
    request.targetBid = bid;
    request.targetNid = nid;
    request.targetPtNumId = targetPlayer.ptnumid;
    request.ownedCount = owned;
    // Types 0 and 2 fix the mode. Type 1 lets the owned count decide: with 1 wanted, 3 owned gives
    // mode 1 and 0 owned gives mode 2.
    request.mode = type == 0 ? 0 : type == 2 ? 2 : owned >= wanted ? 1 : 2;
    const int sent = SendPacket(CMDT_GAME_REQPLAYERPROPS, kUsePropsOnPlayerRequestMax,
                                [&](OutputStream& out) { WriteUsePropsOnPlayerRequest(out, request); });
    return sent > 0 ? 1 : 0;
}

// Type 2 sends mode 2 even when the player already owns the prop.
int uiGameFramework::UseBugle()
{
    uint32_t nid = 0, bid = 0;
    GetSelfId(&nid, &bid);
    return UsePropsOnPlayer(nid, bid, kBuglePropId, 1, 2);
}

// Copies the own player's store entry into the item library, which refreshes the views. The reply
// handlers call it after they change the store; without an entry the library keeps its data.
int uiGameFramework::RefreshOwnProps()
{
    uint32_t nid = 0, bid = 0;
    if (!FindSelf(nullptr) || !GetSelfId(&nid, &bid))
        return 0;
    return itemLibrary_.SetOwnPropsFromStore(propsStore_.Find(nid, bid));
}

// The framework is set first because the library finds its views through it. A missing icon folder
// ends the start-up with 0, while a props file that fails to load is only logged, and the views
// are still refreshed.
int uiGameFramework::InitItemLibrary()
{
    itemLibrary_.SetFramework(this);
    IIniFile* layout = LoadLayoutIni(callbacks_);
    // Both paths are copied into strings before the ini object is released.
    const std::string folder = layout != nullptr ? layout->GetString("PROPS", "PathRes", "") : "";
    const std::string xml = layout != nullptr ? layout->GetString("PROPS", "PathXml", "") : "";
    if (layout != nullptr)
        layout->Release();
    if (!itemLibrary_.SetIconFolder(folder.c_str())) {
        WriteLog(kLogToFile, "Can't init item library!");
        return 0;
    }
    if (!itemLibrary_.LoadPropsXml(ResolvePath(xml).c_str()))
        WriteLog(kLogToFile, "Can't init item library!");
    itemLibrary_.RefreshViews();
    const CursorHandle hand = platform::LoadSystemCursor(platform::kCursorHand);
    // The search ends at the first missing number, so the cases must be numbered from 0 without
    // gaps: with 0, 1 and 3 present, case 3 gets no hand cursor.
    for (int32_t i = 0; i < kMaxPropCases; ++i) {
        GUI* item = FindControl("", ("KW_PROP_CASE_" + std::to_string(i)).c_str());
        if (item == nullptr)
            break;
        item->SetCursor(hand);
    }
    return 1;
}

void uiGameFramework::OnPacketRespPlayerPropsData(const uint8_t* body, size_t length)
{
    const auto record = ReadRecordBody<PropsDataRecord>(body, length, ReadPropsDataRecord);
    // The library takes the record before the player is looked up, so the own props show even when
    // the player is not found in the room.
    itemLibrary_.SetOwnProps(record);
    uint32_t nid = 0, bid = 0;
    if (!FindSelf(nullptr) || !GetSelfId(&nid, &bid))
        return;
    propsStore_.Set(bid, nid, record);
    RefreshOwnProps();
}

void uiGameFramework::OnPacketRespUseProps(const uint8_t* body, size_t length)
{
    const auto result = ReadRecordBody<UsePropsResult>(body, length, ReadUsePropsResult);
    // Any result but 0 leaves the store unchanged and prints nothing.
    if (result.result != 0)
        return;
    const PropsDefinition* definition = itemLibrary_.FindDefinition(result.propId);
    PrintChatLine(gameGui_ != nullptr ? gameGui_->GetSystemTextColour() : 0,
                  FormatSystemLine("成功使用道具:%s", definition != nullptr ? definition->name.c_str() : ""));
    uint32_t nid = 0, bid = 0;
    if (!FindSelf(nullptr) || !GetSelfId(&nid, &bid))
        return;
    // The use is booked in the store first, and the library then copies the new counts from there.
    propsStore_.ApplyUse(nid, bid, result.propId, result.countUsed, result.ingotsSpent);
    RefreshOwnProps();
}

// The handler does not look at whom the record concerns; it reads the own entry again after each
// update.
void uiGameFramework::OnPacketRptAttUpdate(const uint8_t* body, size_t length)
{
    propsStore_.UpdateAttributes(ReadRecordBody<AttUpdateRecord>(body, length, ReadAttUpdateRecord));
    RefreshOwnProps();
}

void uiGameFramework::OnPacketOtherTimeProps(const uint8_t* body, size_t length)
{
    propsStore_.UpdateTimedProps(ReadRecordBody<TimePropsRecord>(body, length, ReadTimePropsRecord));
    RefreshOwnProps();
}

void uiGameFramework::OnPacketHintUseProps(const uint8_t* body, size_t length)
{
    const auto hint = ReadRecordBody<HintUsePropsRecord>(body, length, ReadHintUsePropsRecord);
    if (gameGui_ == nullptr)
        return;
    // The text travels as an address in an integer argument.
    gameGui_->FormatGiftText(hint.values[0], hint.values[1], hint.values[2], hint.values[3], hint.values[4],
                             hint.values[5], reinterpret_cast<intptr_t>(hint.text));
}

/*
 * Turns the calls of the table client and the game area into calls on one framework object, with a
 * few going to the platform layer for focus, clocks and the desktop folder. The framework names a
 * player by two 32-bit numbers while the callers here use one 64-bit id, so ids are packed on the
 * way out and split on the way in. Both player lookups end in the same copying step, and a failed
 * lookup becomes an empty optional.
 */
#include "table/game/FrameworkTableHost.h"

#include <string>

#include "framework/room/PlayerInfo.h"
#include "framework/uiGameFramework.h"
#include "platform/Clock.h"
#include "platform/SpecialFolders.h"
#include "platform/Window.h"

namespace {
constexpr int kSeats = 4;

// The cast comes before the shift because shifting a 32-bit value by 32 is undefined. With nid 5
// and bid 1 the id is 0x100000005; PlayerById splits it the same way, so the two must change
// together.
uint64_t PairToId(uint32_t nid, uint32_t bid) { return static_cast<uint64_t>(bid) << 32 | nid; }
}  // namespace

int FrameworkTableHost::SendGameData(uint16_t id, std::span<const uint8_t> body)
{
    // The framework answers 0 for a refused record; the table client reads
    // 0 as sent.
    return framework_->SendGameData(id, body.data(), body.size()) != 0 ? 0 : -1;
}

int FrameworkTableHost::SendModuleMessage(const char* module, uint32_t code, void* record, size_t size)
{
    return framework_->SendModuleMessage(module, code, record, static_cast<int32_t>(size));
}

bool FrameworkTableHost::LayoutControl(const char* module, const char* keyword)
{
    return framework_->LayoutControl(module, keyword) != 0;
}

GUI* FrameworkTableHost::FindControl(const char* module, const char* keyword)
{
    return framework_->FindControl(module, keyword);
}

uint64_t FrameworkTableHost::SelfId() const
{
    uint32_t nid = 0, bid = 0;
    // Both halves start at 0, so a call that leaves them unset yields id 0.
    framework_->GetSelfId(&nid, &bid);
    return PairToId(nid, bid);
}

// The values the table reads of one of the framework's players, copied.
static TablePlayer Copy(const PlayerInfo& p)
{
    TablePlayer player;
    player.id = PairToId(p.GetNid(), p.GetBid());
    player.seat = p.GetSeat();
    player.state = p.GetState();
    player.gameState = p.GetGameState();
    // Sex is compared with the character '1', not the number 1; other values read as not male.
    player.male = p.GetSex() == '1';
    player.name = p.GetNickname();
    player.score = p.GetScore();
    return player;
}

std::optional<TablePlayer> FrameworkTableHost::PlayerAtSeat(int seat) const
{
    PlayerInfo* player = nullptr;
    // The range test comes first, so a seat outside 0 to 3 never reaches the framework.
    if (seat < 0 || seat >= kSeats || !framework_->GetPlayerBySeat(seat, &player) || player == nullptr)
        return std::nullopt;
    return Copy(*player);
}

std::optional<TablePlayer> FrameworkTableHost::PlayerById(uint64_t id) const
{
    PlayerInfo* player = nullptr;
    if (!framework_->GetPlayerById(static_cast<uint32_t>(id), static_cast<uint32_t>(id >> 32), &player) ||
        player == nullptr)
        return std::nullopt;
    return Copy(*player);
}

void FrameworkTableHost::PrintChatLine(const char* text, uint32_t colour)
{
    framework_->PrintChatLine(colour, text != nullptr ? text : "");
}

bool FrameworkTableHost::PlayEffect(const char* sound, int volume, int pan, float frequency, bool loop)
{
    return framework_->PlayEffect(sound, volume, pan, frequency, loop ? 1 : 0) != 0;
}

int FrameworkTableHost::SetCountdown(uint32_t id, uint32_t seconds) { return framework_->SetCountdown(id, seconds); }

void FrameworkTableHost::CloseClient(int seconds) { framework_->CloseClient(seconds); }

int FrameworkTableHost::FrameworkClick(const char* type, int32_t value, const char* keyword)
{
    // 544 is the code GameAreaGui handles as a click, so the framework gets this as a press on the
    // named control.
    return framework_->OnControlEvent(544, 0, 0, type, value, keyword);
}

GUI* FrameworkTableHost::FrameworkGui() { return framework_; }

void FrameworkTableHost::SetTopmost(bool on) { platform::SetWindowTopmost(framework_->GetHwnd(), on); }

bool FrameworkTableHost::IsForeground()
{
    void* window = framework_->GetHwnd();
    // Without the null test, a missing window would equal a null focus and count as foreground.
    return window != nullptr && platform::GetFocus() == window;
}

void FrameworkTableHost::FlashWindow() { platform::FlashNativeWindow(framework_->GetHwnd()); }

void FrameworkTableHost::ShowBlogEdit(const std::string& path)
{
    // The saved picture itself, offered and checked.
    framework_->ShowBlogEdit(path.c_str(), 1, 1);
}

void FrameworkTableHost::ShowEnterButtons(uint8_t flags) { framework_->ShowEnterButtons(flags); }

void FrameworkTableHost::SetChatInput(const char* text) { framework_->SetChatInput(text); }

uint32_t FrameworkTableHost::TickCount() { return platform::TickCount(); }

std::time_t FrameworkTableHost::Now() { return static_cast<std::time_t>(platform::WallClockSeconds()); }

std::string FrameworkTableHost::DesktopFolder(bool* onDesktop) { return platform::DesktopDir(onDesktop); }

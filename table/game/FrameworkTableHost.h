/*
 * Joins two interfaces in one object over a single framework pointer, so a game area built without
 * a host can create one adapter and use it both as its host and as its services. The adapter keeps
 * no other state: a player or seat is looked up afresh on each call, and a returned copy does not
 * follow later changes.
 */
#pragma once
// The running framework as the table client's TableHost and the game area's
// GameAreaServices. Player lookups go through the framework's seat table;
// the adapter hands out copies, never pointers into the framework.

#include "table/client/TableHost.h"
#include "table/game/GameAreaServices.h"

class uiGameFramework;

class FrameworkTableHost : public TableHost, public GameAreaServices {
 public:
    // The pointer is stored without a check and the forwarding calls dereference it, so it must
    // not be null.
    explicit FrameworkTableHost(uiGameFramework* framework) : framework_(framework) {}

    // --- TableHost ---
    int SendGameData(uint16_t id, std::span<const uint8_t> body) override;
    int SendModuleMessage(const char* module, uint32_t code, void* record, size_t size) override;
    bool LayoutControl(const char* module, const char* keyword) override;
    GUI* FindControl(const char* module, const char* keyword) override;
    uint64_t SelfId() const override;
    std::optional<TablePlayer> PlayerById(uint64_t id) const override;
    std::optional<TablePlayer> PlayerAtSeat(int seat) const override;
    void PrintChatLine(const char* text, uint32_t colour) override;
    bool PlayEffect(const char* sound, int volume, int pan, float frequency, bool loop) override;

    // --- GameAreaServices ---
    int SetCountdown(uint32_t id, uint32_t seconds) override;
    void CloseClient(int seconds) override;
    int FrameworkClick(const char* type, int32_t value, const char* keyword) override;
    GUI* FrameworkGui() override;
    void SetTopmost(bool on) override;
    bool IsForeground() override;
    void FlashWindow() override;
    void ShowBlogEdit(const std::string& path) override;
    void ShowEnterButtons(uint8_t flags) override;
    void SetChatInput(const char* text) override;
    uint32_t TickCount() override;
    std::time_t Now() override;
    std::string DesktopFolder(bool* onDesktop) override;

    uiGameFramework* Framework() const { return framework_; }

 private:
    // Borrowed, not owned: the adapter does not delete it, and the framework must outlive the
    // adapter.
    uiGameFramework* framework_;
};

#pragma once
// The settlement panel shown when a hand ends: how it ended, the winner and
// the discarder or robbed player, the liable player, the fan lines, and the
// four players with their score changes. Created hidden by the game area,
// filled by ShowResult, hidden again by its OK button or the next hand.

#include <array>
#include <cstdint>

#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/GUI.h"
#include "table/game/EndResult.h"

class PlayerMahUI;
class uiButton;
class uiTextCtrl;

class EndPanel : public GUI {
 public:
    static const RuntimeClass kRuntimeClass;
    static constexpr int kFanLines = 255;
    static constexpr int kInfoLines = 5;
    static constexpr uint32_t kTextColour = 0xFFFFCC88;
    // The score table's first row and the step to the next (server seats 0-3).
    static constexpr int32_t kTableY = 215, kRowStep = 18;

    EndPanel() = default;
    ~EndPanel() override;
    const RuntimeClass* GetRuntimeClass() const override;
    int OnCreate(int32_t width, int32_t height) override;
    int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

    void HideAll();
    void ShowResult(EndResult result);
    const EndResult& Result() const { return result_; }

    // The parts, for the game area and the tests.
    uiTextCtrl* Line(int index) const { return index >= 0 && index < kInfoLines ? lines_[index] : nullptr; }
    uiTextCtrl* FanLine(int index) const { return index >= 0 && index < kFanLines ? fans_[index] : nullptr; }
    uiTextCtrl* SeatName(int seat) const { return seat >= 0 && seat < 4 ? seatNames_[seat] : nullptr; }
    uiTextCtrl* Cell(int seat, int column) const;
    uiTextCtrl* Header(int column) const { return column >= 0 && column < 3 ? headers_[column] : nullptr; }
    GUI* DetailedBack() const { return detailedBack_; }

 private:
    uiTextCtrl* AddText(const char* caption);
    GUI* AddAnimated(const char* caption, const char* animation);
    void FillByKind(const EndResult& r);
    void FillTable(const EndResult& r);
    void Place(const EndResult& r);

    FontHandle font_ = 0;
    GUI* detailedBack_ = nullptr;
    GUI* simpleBack_ = nullptr;
    PlayerMahUI* tiles_ = nullptr;
    std::array<uiTextCtrl*, 4> seatNames_{};
    std::array<std::array<uiTextCtrl*, 2>, 4> seatCells_{};
    std::array<uiTextCtrl*, kInfoLines> lines_{};
    std::array<uiTextCtrl*, 3> headers_{};
    std::array<std::array<uiTextCtrl*, 3>, 4> table_{};
    std::array<uiTextCtrl*, kFanLines> fans_{};
    uiButton* ok_ = nullptr;
    EndResult result_;
};

#pragma once
// The quick-phrase menu: the phrase list (uiEmote) in a crop area with a
// vertical scroll bar beside it. The wheel and the bar move the list; the
// list's choices reach the view's listener (the game area) as 1596.

#include <cstdint>
#include <string>

#include "engine/gui/GUI.h"
#include "table/game/uiEmote.h"

class uiCrop;
class uiScrollBar;

class uiEmoteView : public GUI {
 public:
    static const RuntimeClass kRuntimeClass;
    // The list shows seven whole lines when it opens; the eighth and on are
    // scrolled to.
    static constexpr int32_t kShownLines = 7;
    static constexpr int32_t kCropWidth = 170, kCropHeight = uiEmote::kItemTop + kShownLines * uiEmote::kItemHeight;

    uiEmoteView() = default;
    ~uiEmoteView() override = default;
    const RuntimeClass* GetRuntimeClass() const override;
    int OnCreate(int32_t width, int32_t height) override;
    void OnMouseWheel(int32_t x, int32_t y, int up) override;
    int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

    virtual void SetContentY(int32_t ignored, int32_t y);
    virtual void Spare() {}
    virtual void Clear();
    virtual int AddPhrase(const PhraseRecord& record);
    virtual void UpdateScrollRange();
    // Phrase values by index: empty (0) outside 0..count-1.
    virtual int32_t GetPhraseVolume(int32_t index, int male) const;
    virtual void GetPhraseSound(std::string& out, int32_t index, int male) const;
    virtual void GetPhraseContents(std::string& out, int32_t index) const;

    uiEmote* List() const { return list_; }
    uiScrollBar* Bar() const { return bar_; }
    size_t Count() const { return list_ != nullptr ? list_->Count() : 0; }

 private:
    // Places the list for a bar position.
    void FollowBar();

    uiCrop* crop_ = nullptr;
    uiEmote* list_ = nullptr;
    uiScrollBar* bar_ = nullptr;
};

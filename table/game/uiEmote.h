#pragma once
// The quick-phrase list: one text line per phrase over a skinned background,
// a highlight bar that glides to the line under the mouse, and the phrase
// values kept beside the lines. Entering a line and pressing it are told to
// the menu view (the list's grandparent) as 1596 (3 or 2, the phrase id).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gui/GUI.h"

class uiStyleCtrl;
class uiTextCtrl;

// One phrase as the loader hands it to the menu.
struct PhraseRecord {
    std::string name;
    std::string contents;
    std::string speakm;
    std::string speakw;
    int32_t mvol = 0;
    int32_t wvol = 0;
    int32_t cmdid = 0;
    int32_t textColour = -1;
};

inline constexpr uint32_t kNotifyPhraseMenu = 1596;

class uiEmote : public GUI {
 public:
    static const RuntimeClass kRuntimeClass;
    static constexpr int32_t kWidth = 170;
    // Line i lies at y kItemTop + spacing * i (the spacing starts at the
    // line's height), kItemHeight high.
    static constexpr int32_t kItemTop = 2, kItemHeight = 18;

    uiEmote() = default;
    ~uiEmote() override = default;
    const RuntimeClass* GetRuntimeClass() const override;
    int OnCreate(int32_t width, int32_t height) override;
    void OnSize(int32_t width, int32_t height) override;
    void OnMouseLeave() override;
    int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

    // The three properties nothing reads keep their setters and getters.
    virtual void SetFirst(int32_t value) { first_ = value; }
    virtual int32_t GetFirst() const { return first_; }
    virtual void SetSpacing(int32_t value) { spacing_ = value; }
    virtual int32_t GetSpacing() const { return spacing_; }
    virtual void SetSecond(int32_t value) { second_ = value; }
    virtual int32_t GetSecond() const { return second_; }
    virtual void SetThird(int32_t value) { third_ = value; }
    virtual int32_t GetThird() const { return third_; }
    virtual void SetNoStacking(int32_t value) { noStacking_ = value; }
    virtual int32_t GetNoStacking() const { return noStacking_; }

    int Add(const PhraseRecord& record);
    void Clear();
    void Layout();
    size_t Count() const { return items_.size(); }
    // Values of the phrase at an index; empty (0) outside 0..Count()-1.
    std::string Sound(int32_t index, bool male) const;
    int32_t Volume(int32_t index, bool male) const;
    std::string Contents(int32_t index) const;
    int32_t CmdId(int32_t index) const;
    GUI* Item(int32_t index) const;
    GUI* Bar() const;

 private:
    bool Valid(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < items_.size(); }
    int32_t IndexOf(const GUI* item) const;
    void TellView(int32_t type, int32_t value);

    uiStyleCtrl* back_ = nullptr;
    uiStyleCtrl* bar_ = nullptr;
    std::vector<uiTextCtrl*> items_;
    std::vector<int32_t> cmdids_;
    std::vector<std::string> contents_, speakm_, speakw_;
    std::vector<int32_t> mvol_, wvol_;
    int32_t first_ = 2, spacing_ = 18, second_ = 1, third_ = 6, noStacking_ = 0;
};

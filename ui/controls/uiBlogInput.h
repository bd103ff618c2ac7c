#pragma once
#include <cstdint>

#include "ui/controls/uiEditCtrl.h"

// The blog editor's one-line input: an edit control that never asks its
// parent about keys or characters (no 533, 534) and stays quiet on text
// changes (no 535); the editor polls its length every tick instead.
class uiBlogInput : public uiEditCtrl {
public:
    int OnKey(std::int32_t id) override;
    int OnCharHook(std::uint32_t code) override;
    void OnTextChanged() override;
};

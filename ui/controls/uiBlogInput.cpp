/*
 * Answers 0 from both ask hooks and leaves the change hook empty.
 */
#include "ui/controls/uiBlogInput.h"

int uiBlogInput::OnKey(std::int32_t)
{
    return 0;
}

int uiBlogInput::OnCharHook(std::uint32_t)
{
    return 0;
}

void uiBlogInput::OnTextChanged()
{
}

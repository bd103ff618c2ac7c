// The framework's services over its module bus: control lookups, layout
// passes, module messages, named modules and the typed UI command
// broadcasts (show, animate, enable, set text).
#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/EngineStartup.h"
#include "framework/room/ModuleRecords.h"
#include "framework/room/UiCommandBroadcasts.h"
#include "framework/uiGameFramework.h"
#include "ui/controls/uiHtmlView.h"

GUI* uiGameFramework::FindControl(const char* module, const char* keyword)
{
    return modules_.FindControl(module, keyword);
}

// Ignores the module name and searches the frame module's slot only, so a control with the same
// keyword in another module is not found.
GUI* uiGameFramework::FindFrameControl(const char*, const char* keyword)
{
    return modules_.FindControlInModule(modules_.Slot(kModuleFrame), keyword);
}

int uiGameFramework::NavigateFrameView(const char* keyword, const char* url)
{
    GUI* control = FindFrameControl("", keyword);
    if (control == nullptr)
        return 0;
    if (auto* view = dynamic_cast<uiHtmlView*>(control))
        view->Navigate(url);
    // 1 means the control exists, not that a page was opened: a control that is no uiHtmlView gets
    // the same answer.
    return 1;
}

int uiGameFramework::LayoutControl(const char* module, const char* keyword)
{
    return modules_.LayoutControl(module, keyword, kModuleLayout);
}

// Differs from LayoutControl only in the message code sent to the module.
int uiGameFramework::ForceLayoutControl(const char* module, const char* keyword)
{
    return modules_.LayoutControl(module, keyword, kModuleForceLayout);
}

int uiGameFramework::SendModuleMessage(const char* module, uint32_t code, void* record, int32_t size)
{
    return modules_.SendModuleMessage(module, code, record, size);
}

int uiGameFramework::BroadcastModuleMessage(uint32_t code, void* record, int32_t size)
{
    return modules_.Broadcast(code, record, size);
}

int uiGameFramework::LoadResources(const char* packPath, const char* indexInPack, const char* indexFile,
                                   const char* password)
{
    // The frame module does the loading, so it has to exist before this call; without it the
    // answer is 0.
    FrameworkModule* frame = modules_.Slot(kModuleFrame);
    if (frame == nullptr)
        return 0;
    // Zeroed first, so the bytes behind the copied strings hold no leftovers when the record is
    // sent.
    ResourceSetRecord record{};
    CopyField(record.PackPath, packPath);
    CopyField(record.IndexInPack, indexInPack);
    CopyField(record.IndexFile, indexFile);
    CopyField(record.Password, password);
    // Modules answer 0 for handled, while callers here expect 1 for success, so the result is
    // turned round.
    return modules_.Send(frame, kModuleLoadResources, &record, sizeof record) == 0 ? 1 : 0;
}

// The framework GUI passes itself as host and its base folder along with the layout file.
void* uiGameFramework::CreateModule(const char* name, const char* layoutFile, const char* section)
{
    return modules_.CreateModule(name, layoutFile, section, this, GetBaseDir().c_str());
}

int uiGameFramework::MoveModule(const char* name, int32_t x, int32_t y, int32_t width, int32_t height, int redraw)
{
    return modules_.MoveModule(name, x, y, width, height, redraw);
}

int uiGameFramework::ShowControl(const char* keyword, int show, int immediate)
{
    return BroadcastShowControl(modules_, keyword, show, immediate);
}

int uiGameFramework::PlayControlAnimation(const char* keyword, int32_t loops, int32_t step, int32_t mute)
{
    return BroadcastPlayAnimation(modules_, keyword, loops, step, mute);
}

int uiGameFramework::EnableControl(const char* keyword, int enable)
{
    // Whatever the server still shows while the client counts down to its
    // close, these buttons take no click.
    if (closeTimerRunning_ && keyword != nullptr &&
        std::any_of(std::begin(kButtonsGreyedAtClose), std::end(kButtonsGreyedAtClose),
                    [keyword](const char* greyed) { return std::strcmp(keyword, greyed) == 0; }))
        enable = 0;
    // The countdown rule can only turn an enable into a disable. Other keywords, and every keyword
    // while closeTimerRunning_ is off, go out with the caller's value.
    return BroadcastEnableControl(modules_, keyword, enable);
}

int uiGameFramework::SetControlText(const char* keyword, const char* text, int32_t length)
{
    return BroadcastControlText(modules_, keyword, text, length);
}

// Enabling goes through EnableControl, not straight to the broadcast, so a button greyed for the
// closing countdown is shown but stays disabled. The show is sent as immediate, and its result
// alone is returned; that of the enabling is dropped.
int uiGameFramework::ShowEnableControl(const char* keyword, int show, int enable)
{
    const int shown = ShowControl(keyword, show, 1);
    EnableControl(keyword, enable);
    return shown;
}

#pragma once
// The framework module: a reference-counted object owning its module window
// (a virtual window with a root view) and forwarding module messages to the
// root view.
#include <cstdint>

#include "framework/room/FrameworkModule.h"
#include "framework/room/ModuleWnd.h"

class GuiComponent : public FrameworkModule {
public:
    GuiComponent() = default;

    int QueryInterface(const InterfaceId& iid, void** out) override;
    int Release() override;
    int AddRef() override;
    void* GetHwnd() override;
    void* Create(const char* caption, int32_t width, int32_t height, uint32_t style, GUI* parent,
                 const char* baseFolder) override;
    int Destroy() override;
    int Move(int32_t x, int32_t y, int32_t width, int32_t height, int redraw) override;
    int OnMessage(FrameworkHost* host, uint32_t code, void* record, int32_t size) override;

    ModuleWnd& Window() { return window_; }

protected:
    ~GuiComponent() override;

private:
    int32_t references_ = 0;
    ModuleWnd window_;
};

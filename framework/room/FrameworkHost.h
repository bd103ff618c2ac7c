#pragma once
// The framework's event sink: every control of every module reports its UI
// events here, with the module as sender. The host checks each record's
// size for its code and routes it to the framework GUI's handler.
#include <cstdint>

#include "framework/room/FrameworkModule.h"
#include "ui/binding/UiEvents.h"

class uiGameFramework;

enum FrameworkEventCode : uint32_t {
    kEventListRow = 13,
    kEventBlogSend = 16,
};

struct BlogSendEvent {
    char ScreenshotPath[256];
    char Text[1024];
};
static_assert(sizeof(BlogSendEvent) == 1280);

class FrameworkHost : public UiEventSink {
public:
    explicit FrameworkHost(uiGameFramework* owner) : owner_(owner) {}

    // -4 without out, -3 for an id other than the base or the sink.
    int QueryInterface(const InterfaceId& iid, void** out);
    // The host lives as long as the framework: no counting.
    int AddRef() { return 1; }
    int Release() { return 1; }
    void* GetHwnd() const;
    // -1 without data, for an unknown code, or for a size other than the
    // code's record size.
    int OnEvent(intptr_t sender, uint32_t code, void* data, uint32_t size) override;

    // The record size each code carries; 0 for an unknown code.
    static uint32_t EventSize(uint32_t code);

private:
    uiGameFramework* owner_;
};

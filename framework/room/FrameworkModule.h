#pragma once
// A framework module: a virtual window inside the framework's window with a
// root view that holds one section of a layout file. The framework's module
// bus reaches every module through this interface.
#include <cstdint>

class GUI;
class FrameworkHost;

// 128-bit interface ids, compared word by word.
struct InterfaceId {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
    bool operator==(const InterfaceId&) const = default;
};

inline constexpr InterfaceId kFrameworkBaseIid = {
    0x13EBD52E, 0xA927, 0x4381, {0x9E, 0xF3, 0xC0, 0x58, 0xD7, 0x10, 0x9C, 0xB8}};
inline constexpr InterfaceId kFrameworkModuleIid = {
    0x1006D2A9, 0x8852, 0x422C, {0x9B, 0x2E, 0x99, 0xF1, 0x81, 0xA8, 0x3F, 0x38}};
inline constexpr InterfaceId kUiEventSinkIid = {
    0xDE5CD46E, 0x516A, 0x4B85, {0x90, 0xF0, 0x72, 0x0F, 0x7E, 0x25, 0xC3, 0xC5}};

// Answers of QueryInterface and the factories.
inline constexpr int kNoInterface = -3;
inline constexpr int kNoOutPointer = -4;
inline constexpr int kNoMemory = -2;

// Window style flags of a module: a child window (with double clicks)
// or a popup.
inline constexpr uint32_t kModuleChildStyle = 0x1002;
inline constexpr uint32_t kModulePopupStyle = 0x1;

class FrameworkModule {
public:
    virtual int QueryInterface(const InterfaceId& iid, void** out) = 0;
    // One reference less; the module is destroyed when it was the last.
    virtual int Release() = 0;
    virtual int AddRef() = 0;
    // The module window's handle, null before creation.
    virtual void* GetHwnd() = 0;
    // Creates the module's window inside the host GUI (the framework's
    // window); the handle, or null. A second call answers the same handle.
    virtual void* Create(const char* caption, int32_t width, int32_t height, uint32_t style, GUI* parent,
                         const char* baseFolder) = 0;
    virtual int Destroy() = 0;
    virtual int Move(int32_t x, int32_t y, int32_t width, int32_t height, int redraw) = 0;
    // One module message: 0 handled, anything else not handled or failed.
    virtual int OnMessage(FrameworkHost* host, uint32_t code, void* record, int32_t size) = 0;

protected:
    virtual ~FrameworkModule() = default;
};

// The module factory: -4 without `out`, -3 for another interface id, -2
// when out of memory; else a new module with one reference and 0.
int CreateGuiComponent(const InterfaceId& iid, FrameworkModule** out);

#pragma once
// The framework's registry of modules and the routing of module messages:
// seven fixed slots (FW, GV, MN, BE, PR, PT, EP) and modules created by name.
// Broadcasts go to the fixed modules in slot order, then to the named ones
// in ascending name order, and stop at the first module that answers 0.
#include <cstdint>
#include <map>
#include <string>

#include "framework/room/FrameworkModule.h"

class GUI;
class FrameworkHost;

enum ModuleSlot : int {
    kModuleFrame = 0,   // "FW"
    kModuleGameView,    // "GV"
    kModuleMenu,        // "MN"
    kModuleBlogEdit,    // "BE"
    kModuleProps,       // "PR"
    kModulePropTip,     // "PT"
    kModuleEmotion,     // "EP"
    kModuleSlotCount,
};

// What a fixed module is made of.
struct FixedModuleSpec {
    const char* name;
    const char* caption;
    uint32_t style;
    const char* section;
    const char* factoryFailure;  // the log line when the factory fails
};
const FixedModuleSpec& FixedModule(ModuleSlot slot);

inline constexpr const char kFrameworkLayoutFile[] = "FrameworkConfig.xml";

class ModuleBus {
public:
    explicit ModuleBus(FrameworkHost* host) : host_(host) {}
    ~ModuleBus() { ReleaseAll(); }
    ModuleBus(const ModuleBus&) = delete;
    ModuleBus& operator=(const ModuleBus&) = delete;

    // "FW" the frame; "GV" the game view, else the frame; the popup names
    // their slots; other names the named map. Null for an empty or unknown
    // name.
    FrameworkModule* ModuleByName(const char* name) const;
    FrameworkModule* Slot(ModuleSlot slot) const { return slots_[slot]; }
    // Puts a module (with the reference the caller gives up) into a slot,
    // releasing what was there.
    void SetSlot(ModuleSlot slot, FrameworkModule* module);
    void ReleaseSlot(ModuleSlot slot) { SetSlot(slot, nullptr); }
    FrameworkModule* Named(const std::string& name) const;

    // One message to one module; -1 for a null module.
    int Send(FrameworkModule* module, uint32_t code, void* record, int32_t size) const;
    // Empty name: broadcast; a resolved name: that module's answer; else -1.
    int SendModuleMessage(const char* name, uint32_t code, void* record, int32_t size) const;
    // 0 when some module answered 0 (the broadcast stops there), else -1.
    int Broadcast(uint32_t code, void* record, int32_t size) const;

    GUI* FindControlInModule(FrameworkModule* module, const char* keyword) const;
    // A resolved name asks that module; otherwise the fixed modules in order,
    // then the module registered under that very name.
    GUI* FindControl(const char* name, const char* keyword) const;
    // Layout (15) or forced layout (17) with the same routing; 1 as soon as
    // a module answers 0.
    int LayoutControl(const char* name, const char* keyword, uint32_t code) const;

    // Creates a fixed module once inside the parent: the factory, the window
    // (size, style and caption of the slot) and the slot's section. 1 when
    // the slot is filled.
    int CreateFixed(ModuleSlot slot, int32_t width, int32_t height, GUI* parent, const char* baseFolder);
    // Loads a section into a module (message 8); 0 when loaded.
    int LoadSection(FrameworkModule* module, const char* file, const char* section) const;
    // A module created by name (caption "游戏区", 100 x 100, a child window);
    // replaces one registered under that name. Its window handle or null.
    void* CreateModule(const char* name, const char* file, const char* section, GUI* parent,
                       const char* baseFolder);
    // Moves a module of the named map (the fixed names are not looked up).
    int MoveModule(const char* name, int32_t x, int32_t y, int32_t width, int32_t height, int redraw) const;

    // Releases the frame, then the menu, blog-edit, game-view, prop-bar,
    // prop-tip and emotion modules, then every named module.
    void ReleaseAll();

private:
    FrameworkHost* host_;
    FrameworkModule* slots_[kModuleSlotCount] = {};
    std::map<std::string, FrameworkModule*> named_;
};

/*
 * Owns one reference to each registered module and decides which module gets a message. Lookups
 * and layout requests are packed into fixed records and go through Send, where 0 means the module
 * took them. A new module enters its slot or the named map only after its window and section are
 * ready, and a failure on the way releases it. ReleaseAll gives every reference back and also runs
 * from the destructor.
 */
#include "framework/room/ModuleBus.h"

#include <cstring>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "framework/room/ModuleRecords.h"

namespace {

// Indexed by ModuleSlot, so the rows must stay in the order of that enum.
constexpr FixedModuleSpec kFixedModules[kModuleSlotCount] = {
    {"FW", "游戏外框", kModuleChildStyle, "KW_FRAMEWORK", "创建游戏外框窗口失败"},
    {"GV", "游戏区", kModuleChildStyle, "KW_GAME_VIEW", "创建游戏区窗口失败"},
    {"MN", "菜单", kModulePopupStyle, "KW_FW_MENU", "创建菜单窗口失败"},
    {"BE", "菜单", kModulePopupStyle, "KW_FW_BLOG_EDIT", "创建菜单窗口失败"},
    {"PR", "菜单", kModuleChildStyle, "KW_FW_PROP", "创建道具窗口失败"},
    {"PT", "菜单", kModulePopupStyle, "KW_FW_PROP_TIP", "创建道具窗口失败"},
    {"EP", "菜单", kModulePopupStyle, "KW_FW_EMOTION", "创建表情窗口失败"},
};

bool IsEmpty(const char* text) { return text == nullptr || *text == '\0'; }

} // namespace

const FixedModuleSpec& FixedModule(ModuleSlot slot) { return kFixedModules[slot]; }

FrameworkModule* ModuleBus::ModuleByName(const char* name) const
{
    if (IsEmpty(name))
        return nullptr;
    // Until the game view exists, its messages go to the frame.
    if (std::strcmp(name, "GV") == 0)
        return slots_[kModuleGameView] != nullptr ? slots_[kModuleGameView] : slots_[kModuleFrame];
    // A fixed name ends the lookup even when its slot is empty; the result is then null and the
    // named map is not consulted.
    for (int i = 0; i < kModuleSlotCount; ++i)
        if (std::strcmp(name, kFixedModules[i].name) == 0)
            return slots_[i];
    return Named(name);
}

void ModuleBus::SetSlot(ModuleSlot slot, FrameworkModule* module)
{
    FrameworkModule* old = slots_[slot];
    slots_[slot] = module;
    // The slot already holds the new module when the old one is released, so code run by that
    // release finds the new one. Setting the same module again releases nothing.
    if (old != nullptr && old != module)
        old->Release();
}

FrameworkModule* ModuleBus::Named(const std::string& name) const
{
    auto it = named_.find(name);
    return it != named_.end() ? it->second : nullptr;
}

int ModuleBus::Send(FrameworkModule* module, uint32_t code, void* record, int32_t size) const
{
    return module != nullptr ? module->OnMessage(host_, code, record, size) : -1;
}

int ModuleBus::SendModuleMessage(const char* name, uint32_t code, void* record, int32_t size) const
{
    if (IsEmpty(name))
        return Broadcast(code, record, size);
    FrameworkModule* module = ModuleByName(name);
    return module != nullptr ? Send(module, code, record, size) : -1;
}

int ModuleBus::Broadcast(uint32_t code, void* record, int32_t size) const
{
    for (FrameworkModule* module : slots_)
        if (module != nullptr && Send(module, code, record, size) == 0)
            return 0;
    for (const auto& [name, module] : named_)
        if (Send(module, code, record, size) == 0)
            return 0;
    return -1;
}

GUI* ModuleBus::FindControlInModule(FrameworkModule* module, const char* keyword) const
{
    if (module == nullptr)
        return nullptr;
    FindControlRecord record{};
    // A keyword longer than 63 bytes is cut to fit the field, and a null one becomes empty, which
    // asks for the module's root view.
    CopyField(record.Keyword, keyword != nullptr ? keyword : "");
    return Send(module, kModuleFindControl, &record, sizeof record) == 0 ? record.Result : nullptr;
}

GUI* ModuleBus::FindControl(const char* name, const char* keyword) const
{
    // Once the name resolves, that module's answer is final, even if it is null.
    if (FrameworkModule* module = ModuleByName(name))
        return FindControlInModule(module, keyword);
    for (FrameworkModule* module : slots_)
        if (GUI* found = FindControlInModule(module, keyword))
            return found;
    // Reached with a match when a fixed name has an empty slot: for "MN" without a menu,
    // ModuleByName gives null, yet a module created under the name "MN" is still found here.
    return IsEmpty(name) ? nullptr : FindControlInModule(Named(name), keyword);
}

int ModuleBus::LayoutControl(const char* name, const char* keyword, uint32_t code) const
{
    KeywordRecord record{};
    CopyField(record.Keyword, keyword != nullptr ? keyword : "");
    // The module's 0 for success is turned into 1 for the caller, and a resolved name is not
    // retried elsewhere.
    if (FrameworkModule* module = ModuleByName(name))
        return Send(module, code, &record, sizeof record) == 0 ? 1 : 0;
    for (FrameworkModule* module : slots_)
        if (module != nullptr && Send(module, code, &record, sizeof record) == 0)
            return 1;
    if (!IsEmpty(name) && Send(Named(name), code, &record, sizeof record) == 0)
        return 1;
    return 0;
}

int ModuleBus::LoadSection(FrameworkModule* module, const char* file, const char* section) const
{
    LayoutSectionRecord record{};
    CopyField(record.File, file);
    CopyField(record.Section, section);
    return Send(module, kModuleLoadSection, &record, sizeof record);
}

int ModuleBus::CreateFixed(ModuleSlot slot, int32_t width, int32_t height, GUI* parent, const char* baseFolder)
{
    // A filled slot counts as success, so repeated calls create nothing and leave the size and
    // parent as they were.
    if (slots_[slot] != nullptr)
        return 1;
    const FixedModuleSpec& spec = kFixedModules[slot];
    FrameworkModule* module = nullptr;
    if (CreateGuiComponent(kFrameworkModuleIid, &module) != 0 || module == nullptr) {
        WriteLog(kLogToFile, "%s", spec.factoryFailure);
        return 0;
    }
    // The slot stays null until the section has loaded, so messages routed meanwhile pass this
    // module by, and after a failure a later call can try again.
    if (module->Create(spec.caption, width, height, spec.style, parent, baseFolder) == nullptr ||
        LoadSection(module, ResolvePath(kFrameworkLayoutFile).c_str(), spec.section) != 0) {
        module->Release();
        return 0;
    }
    slots_[slot] = module;
    return 1;
}

void* ModuleBus::CreateModule(const char* name, const char* file, const char* section, GUI* parent,
                              const char* baseFolder)
{
    if (IsEmpty(name))
        return nullptr;
    FrameworkModule* module = nullptr;
    if (CreateGuiComponent(kFrameworkModuleIid, &module) != 0 || module == nullptr) {
        WriteLog(kLogToFile, "创建接口失败");
        return nullptr;
    }
    void* handle = module->Create("游戏区", 100, 100, kModuleChildStyle, parent, baseFolder);
    if (handle == nullptr || LoadSection(module, file != nullptr ? file : "", section != nullptr ? section : "") != 0) {
        module->Release();
        return nullptr;
    }
    // The module already registered under this name is released only now, so any failure above
    // leaves it in place. For a new name the map adds a null entry, which is filled at once.
    FrameworkModule*& entry = named_[name];
    if (entry != nullptr)
        entry->Release();
    entry = module;
    return handle;
}

int ModuleBus::MoveModule(const char* name, int32_t x, int32_t y, int32_t width, int32_t height, int redraw) const
{
    FrameworkModule* module = IsEmpty(name) ? nullptr : Named(name);
    if (module == nullptr)
        return 0;
    module->Move(x, y, width, height, redraw);
    return 1;
}

void ModuleBus::ReleaseAll()
{
    // ReleaseSlot does nothing for an empty slot and leaves each one null, so a second call, such
    // as the destructor's, has nothing left to release.
    for (ModuleSlot slot : {kModuleFrame, kModuleMenu, kModuleBlogEdit, kModuleGameView, kModuleProps,
                            kModulePropTip, kModuleEmotion})
        ReleaseSlot(slot);
    for (auto& [name, module] : named_)
        module->Release();
    named_.clear();
}

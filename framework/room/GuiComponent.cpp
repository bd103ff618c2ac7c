/*
 * Creates a module with one reference for the caller and ties its window to it. Create makes the
 * window and then starts it with the module's own address, undoing the first step if the second
 * fails. Messages reach the root view only while there is one, and the last Release deletes the
 * module along with its window.
 */
#include "framework/room/GuiComponent.h"

#include <new>

#include "engine/EngineStartup.h"
#include "framework/room/MainView.h"

GuiComponent::~GuiComponent() { window_.Destroy(); }

// Both accepted ids give the same pointer, with a reference the caller must release.
int GuiComponent::QueryInterface(const InterfaceId& iid, void** out)
{
    if (out == nullptr)
        return kNoOutPointer;
    if (!(iid == kFrameworkBaseIid) && !(iid == kFrameworkModuleIid))
        return kNoInterface;
    AddRef();
    *out = static_cast<FrameworkModule*>(this);
    return 0;
}

int GuiComponent::Release()
{
    // The count is kept in a local because the member is gone after the delete.
    const int32_t count = --references_;
    if (count <= 0)
        delete this;
    return count;
}

int GuiComponent::AddRef() { return ++references_; }

void* GuiComponent::GetHwnd() { return window_.GetHwnd(); }

void* GuiComponent::Create(const char* caption, int32_t width, int32_t height, uint32_t style, GUI* parent,
                           const char* baseFolder)
{
    // A second call returns the present window and ignores its arguments.
    if (void* existing = window_.GetHwnd())
        return existing;
    if (baseFolder != nullptr && *baseFolder)
        SetBaseDir(baseFolder);
    void* handle = window_.Create(caption, width, height, style, parent);
    if (handle == nullptr)
        return nullptr;
    if (!window_.Start(reinterpret_cast<intptr_t>(static_cast<FrameworkModule*>(this)))) {
        window_.Destroy();
        return nullptr;
    }
    return handle;
}

int GuiComponent::Destroy() { return window_.Destroy(); }

int GuiComponent::Move(int32_t x, int32_t y, int32_t width, int32_t height, int redraw)
{
    return window_.Move(x, y, width, height, redraw);
}

int GuiComponent::OnMessage(FrameworkHost* host, uint32_t code, void* record, int32_t size)
{
    MainView* view = window_.View();
    // -1 tells the caller that no view was there to take the message.
    return view != nullptr ? view->OnMessage(host, code, record, size) : -1;
}

int CreateGuiComponent(const InterfaceId& iid, FrameworkModule** out)
{
    if (out == nullptr)
        return kNoOutPointer;
    if (!(iid == kFrameworkBaseIid) && !(iid == kFrameworkModuleIid))
        return kNoInterface;
    auto* module = new (std::nothrow) GuiComponent();
    if (module == nullptr)
        return kNoMemory;
    // The count starts at 0, so this reference is the caller's.
    module->AddRef();
    *out = module;
    return 0;
}

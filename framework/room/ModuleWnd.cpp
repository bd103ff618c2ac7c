/*
 * Manages a module's window as a GUI node in the parent's tree, with a MainView filling it. Create
 * has to succeed before Start can add the view, and the other calls return 0 without a window. The
 * tree may delete the window by itself, so the root clears its owner's pointers as it dies; when
 * the owner removes the window, it calls Forget first to cut that link.
 */
#include "framework/room/ModuleWnd.h"

#include <algorithm>

#include "engine/gui/GUI.h"
#include "framework/room/FrameworkModule.h"
#include "framework/room/MainView.h"

// The window's root GUI. It tells its owner when the tree takes it away, so
// the owner never keeps a pointer to a deleted window.
class ModuleWindowRoot : public GUI {
public:
    explicit ModuleWindowRoot(ModuleWnd* owner) : owner_(owner) {}
    ~ModuleWindowRoot() override
    {
        if (owner_ != nullptr) {
            owner_->root_ = nullptr;
            owner_->view_ = nullptr;
        }
    }
    void Forget() { owner_ = nullptr; }

private:
    ModuleWnd* owner_;
};

ModuleWnd::~ModuleWnd() { Destroy(); }

void* ModuleWnd::Create(const char* caption, int32_t width, int32_t height, uint32_t style, GUI* parent)
{
    if (root_ != nullptr)
        return root_;
    if (parent == nullptr)
        return nullptr;
    auto* root = new ModuleWindowRoot(this);
    if (!root->Create(caption != nullptr && *caption ? caption : "module", std::max(width, 1),
                      std::max(height, 1), nullptr, 0)) {
        root->Forget();
        delete root;
        return nullptr;
    }
    // A style counts as a popup only if it shares a bit with kModulePopupStyle and has bit 0x2
    // clear. Popups are hidden before they join the parent, so they do not appear until Show is
    // called.
    popup_ = (style & kModulePopupStyle) != 0 && (style & 0x2) == 0;
    if (popup_)
        root->Show(0);
    if (!parent->AddChild(root, 0, 0)) {
        root->Forget();
        delete root;
        return nullptr;
    }
    root_ = root;
    return root_;
}

int ModuleWnd::Start(intptr_t senderId)
{
    if (root_ == nullptr)
        return 0;
    if (view_ != nullptr)
        return 1;
    auto* view = new MainView();
    // Set before any section can load, because LoadLayoutSection passes this id on to the library.
    view->SetSenderId(senderId);
    if (view->Library() == nullptr || !view->Create("主视图", 0, 0, nullptr, 0) || !root_->AddChild(view, 0, 0)) {
        delete view;
        return 0;
    }
    view_ = view;
    view_->SetSize(root_->GetWidth(), root_->GetHeight());
    return 1;
}

void ModuleWnd::ClampToParent(int32_t* x, int32_t* y, int32_t width, int32_t height) const
{
    // With a parent 800 wide and a window 300 wide, x = 600 becomes 500. A window 900 wide gives a
    // limit of -100, which the outer max raises to 0, keeping the top left corner visible.
    const GUI* parent = root_->GetParent();
    if (parent == nullptr)
        return;
    *x = std::max(0, std::min(*x, parent->GetWidth() - width));
    *y = std::max(0, std::min(*y, parent->GetHeight() - height));
}

int ModuleWnd::Move(int32_t x, int32_t y, int32_t width, int32_t height, int redraw)
{
    if (root_ == nullptr)
        return 0;
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (popup_)
        ClampToParent(&x, &y, width, height);
    root_->SetPos(x, y);
    root_->SetSize(width, height);
    if (redraw)
        root_->Invalidate(nullptr, 1);
    return 1;
}

int ModuleWnd::Destroy()
{
    if (root_ == nullptr)
        return 0;
    ModuleWindowRoot* root = root_;
    // The link is cut and both pointers are cleared before the removal, so code that runs during
    // it already sees no window.
    root->Forget();
    root_ = nullptr;
    view_ = nullptr;
    if (root->GetParent() != nullptr)
        root->Detach(1);
    else
        delete root;
    return 1;
}

int ModuleWnd::Show(int visible)
{
    if (root_ == nullptr)
        return 0;
    if (visible && popup_)
        root_->BringToFront();
    // Keys never go to a window that is not shown.
    if (!visible) {
        // The focus may sit on a control deep inside the window, so descendants are checked as
        // well as the root.
        GUI* focus = root_->GetShellRole(kRoleFocus);
        if (focus != nullptr && (focus == root_ || focus->IsDescendantOf(root_)))
            root_->ClearShellRole(kRoleFocus);
    }
    root_->Show(visible ? 1 : 0);
    return 1;
}

void* ModuleWnd::GetHwnd() const { return root_; }
GUI* ModuleWnd::Root() const { return root_; }
bool ModuleWnd::IsVisible() const { return root_ != nullptr && root_->IsVisible(); }

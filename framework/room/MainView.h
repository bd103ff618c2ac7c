#pragma once
// The root view of a framework module: fills its module window, holds the
// module's control library (one layout section) and answers the module
// messages: resource sets, layout sections, control lookups, layout passes
// and UI command records.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/gui/GUI.h"

class ControlLibrary;
class FrameworkHost;
class GuiBinder;
class UiEventSink;

class MainView : public GUI {
public:
    MainView();
    ~MainView() override;

    int OnCreate(int32_t width, int32_t height) override;
    int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void OnSize(int32_t width, int32_t height) override;
    void OnParentSize(int32_t width, int32_t height) override;
    // Every window message of its module window reaches the section's sink
    // as UI event 12 (keyword empty; a, b, c the message and its values, d
    // the handled flag, read back).
    intptr_t OnWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam, int* handled) override;

    int OnMessage(FrameworkHost* host, uint32_t code, void* record, int32_t size);
    int LoadResourceSet(FrameworkHost* host, void* record, int32_t size);
    int LoadLayoutSection(FrameworkHost* host, void* record, int32_t size);
    int FindControl(FrameworkHost* host, void* record, int32_t size);
    GuiBinder* GetRootBinder() const;
    GUI* FindControlFromRoot(const char* keyword);

    void SetSenderId(intptr_t id) { senderId_ = id; }
    // Whether the loaded section has a control with that keyword.
    bool HasKeyword(const char* keyword) const;
    ControlLibrary* Library() const { return library_.get(); }

private:
    // Every keyword of the loaded section with its binder. A section's
    // binders are made once by its load, so a command for a keyword the
    // section lacks is refused here without walking the section (broadcasts
    // offer each command to every module in turn), and layout commands go
    // straight to their binder while it is still in the section.
    void IndexKeywords();
    // Whether the binder is still in the loaded section: a control removed
    // or destroyed at run time takes its binder out of its parent's
    // children, so an indexed binder is used only once found there.
    bool InSection(const GuiBinder* binder) const;

    std::unordered_map<std::string, GuiBinder*> keywords_;
    UiEventSink* sink_ = nullptr;
    intptr_t senderId_ = 0;
    std::unique_ptr<ControlLibrary> library_;
};

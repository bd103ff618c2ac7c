/*
 * Answers the messages a module receives: it loads resource sets, swaps in layout sections, finds
 * controls and hands the remaining commands to the control library. Loading a section sets the
 * sink that window messages go to and fills the keyword index that OnMessage checks commands
 * against. That index holds plain binder pointers that can go stale, so a layout command first
 * confirms its binder through InSection. An answer of 0 means the message was taken, while -1 lets
 * ModuleBus offer it to the next module.
 */
#include "framework/room/MainView.h"

#include <cstring>
#include <vector>

#include "engine/LogFile.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ResourceManager.h"
#include "framework/room/FrameworkHost.h"
#include "framework/room/ModuleRecords.h"
#include "engine/EngineStartup.h"
#include "platform/FileSystem.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/GuiBinder.h"
#include "ui/binding/UiEvents.h"
#include "ui/binding/game/GameControlLibrary.h"

MainView::MainView() : library_(CreateGameControlLibrary()) {}

MainView::~MainView()
{
    // The section's controls are children of this view: give them back while
    // the view is whole.
    if (library_)
        library_->Unload();
}

int MainView::OnCreate(int32_t width, int32_t height)
{
    // The view shares the framework's window, whose message hook and focus
    // belong to the framework GUI; the module window routes messages here.
    return GUI::OnCreate(width, height);
}

int MainView::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height)
{
    GUI::OnDraw(x, y, width, height);
    DrawChildren();
    return 0;
}

void MainView::OnSize(int32_t width, int32_t height)
{
    GUI::OnSize(width, height);
    // ModuleWnd::Start sizes a new view before any section is loaded, so there may be nothing to
    // lay out yet.
    if (library_ && library_->IsLoaded())
        library_->Layout();
}

void MainView::OnParentSize(int32_t width, int32_t height) { SetSize(width, height); }

intptr_t MainView::OnWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam, int* handled)
{
    // LoadLayoutSection sets the sink, so messages that come before the first section load are
    // dropped with the handled flag untouched.
    if (sink_ == nullptr)
        return 0;
    // A record per call: the sink may run code that sends another event.
    UiControlEvent event{};
    event.a = static_cast<int32_t>(message);
    event.b = static_cast<int32_t>(wparam);
    event.c = static_cast<int32_t>(lparam);
    event.d = handled != nullptr ? *handled : 0;
    sink_->OnEvent(senderId_, kUiEventControl, &event, sizeof event);
    if (handled != nullptr)
        *handled = event.d;
    return 0;
}

int MainView::OnMessage(FrameworkHost* host, uint32_t code, void* record, int32_t size)
{
    switch (code) {
    case kModuleLoadResources:
        return LoadResourceSet(host, record, size);
    case kModuleLoadSection:
        return LoadLayoutSection(host, record, size);
    case kModuleFindControl:
        return FindControl(host, record, size);
    default:
        break;
    }
    if (!library_)
        return -1;
    // Every command record starts with its target's keyword.
    GuiBinder* binder = nullptr;
    // A record too short for a keyword, or one whose keyword is empty or unterminated, leaves
    // binder null without being refused at this step.
    if (record != nullptr && size >= static_cast<int32_t>(sizeof(KeywordRecord))) {
        const auto* target = static_cast<const KeywordRecord*>(record);
        if (FieldEnds(target->Keyword) && target->Keyword[0] != '\0') {
            auto it = keywords_.find(target->Keyword);
            if (it == keywords_.end())
                return -1;
            binder = it->second;
        }
    }
    if (code == kModuleLayout || code == kModuleForceLayout) {
        if (record == nullptr || size != static_cast<int32_t>(sizeof(KeywordRecord)) ||
            !FieldEnds(static_cast<KeywordRecord*>(record)->Keyword))
            return -1;
        // The indexed pointer may outlive its binder, so InSection has to run before any call
        // through it. A binder no longer in the section, or an empty keyword, falls through to the
        // library.
        if (binder != nullptr && InSection(binder)) {
            if (code == kModuleLayout)
                binder->Layout();
            else
                binder->ForceLayout();
            return 0;
        }
    }
    return library_->Command(code, record, size);
}

// Tries a package the resource manager opens itself, then a pack file with its index inside, then
// the loose index file if no pack attaches. Only a malformed record answers -1; a load failure is
// logged and still answers 0, which ends a broadcast at this module.
int MainView::LoadResourceSet(FrameworkHost*, void* data, int32_t size)
{
    if (data == nullptr || size != static_cast<int32_t>(sizeof(ResourceSetRecord)))
        return -1;
    const auto* record = static_cast<const ResourceSetRecord*>(data);
    if (!FieldEnds(record->PackPath) || !FieldEnds(record->IndexInPack) || !FieldEnds(record->IndexFile) ||
        !FieldEnds(record->Password))
        return -1;
    // A pack that is not a file on disk may still be a package the resource
    // manager can open (a folder laid out as the pack): its index then
    // lists the set, and only the preload is left to do.
    if (!platform::FileExists(ResolvePath(record->PackPath)) &&
        AttachPackageIndex(record->PackPath, record->Password, record->IndexFile)) {
        if (!PreloadResources(nullptr, 0))
            WriteLog(kLogToFile, "Loading resources data failure!");
        return 0;
    }
    if (AttachPack(record->PackPath, record->Password, 0)) {
        uint32_t length = 0;
        unsigned char* index = LoadFile(record->IndexInPack, &length);
        // Here the first argument is the index's own bytes with their length; the fallback below
        // passes a file name and length 0.
        const int loaded = index != nullptr &&
                           LoadResourceIndex(reinterpret_cast<const char*>(index), length, record->Password, 0);
        FreeFileBuffer(index);
        if (!loaded) {
            WriteLog(kLogToFile, "Loading resources %s failure!", record->PackPath);
            return 0;
        }
    } else if (!LoadResourceIndex(record->IndexFile, 0, nullptr, 0)) {
        WriteLog(kLogToFile, "Loading resources configuration %s failure!", record->IndexFile);
        return 0;
    }
    // The pack is detached only once the preload has succeeded; after a failed preload it stays
    // attached.
    if (!PreloadResources(nullptr, 0))
        WriteLog(kLogToFile, "Loading resources data failure!");
    else
        DetachPack(record->PackPath, 0);
    return 0;
}

// The record, the host and its sink are checked before the old section is unloaded, so a message
// refused for one of them leaves that section in place. If Load itself fails, the view is left
// with an empty index.
int MainView::LoadLayoutSection(FrameworkHost* host, void* data, int32_t size)
{
    if (data == nullptr || host == nullptr)
        return -1;
    if (size != static_cast<int32_t>(sizeof(LayoutSectionRecord)))
        return -1;
    const auto* record = static_cast<const LayoutSectionRecord*>(data);
    if (!FieldEnds(record->File) || !FieldEnds(record->Section))
        return -1;
    void* sink = nullptr;
    if (host->QueryInterface(kUiEventSinkIid, &sink) != 0 || sink == nullptr)
        return -1;
    // A void pointer carries no type, so it is first cast back to FrameworkHost; the second cast
    // then lets the compiler adjust the address to the sink part.
    sink_ = static_cast<UiEventSink*>(static_cast<FrameworkHost*>(sink));
    if (!library_)
        return -1;
    library_->Unload();
    // The index points into the section just unloaded, so it is emptied before a failing Load can
    // return.
    keywords_.clear();
    if (!library_->Load(record->File, record->Section, this))
        return -1;
    IndexKeywords();
    library_->SetEventSink(sink_);
    library_->SetEventSinkId(senderId_);
    return 0;
}

int MainView::FindControl(FrameworkHost*, void* data, int32_t size)
{
    if (data == nullptr || size != static_cast<int32_t>(sizeof(FindControlRecord)))
        return -1;
    auto* record = static_cast<FindControlRecord*>(data);
    if (!FieldEnds(record->Keyword))
        return -1;
    // An empty keyword means the view itself, which can be answered even before a section is
    // loaded.
    if (record->Keyword[0] == '\0') {
        record->Result = this;
        return 0;
    }
    if (!library_)
        return -1;
    record->Result = library_->FindControl(record->Keyword);
    return record->Result != nullptr ? 0 : -1;
}

void MainView::IndexKeywords()
{
    keywords_.clear();
    std::vector<GuiBinder*> pending;
    if (GuiBinder* root = GetRootBinder())
        pending.push_back(root);
    while (!pending.empty()) {
        GuiBinder* binder = pending.back();
        pending.pop_back();
        // The first binder of a keyword in the section's order wins, as in
        // the library's own lookup; children are walked in order below.
        if (const CfgGui* record = binder->GetCfg(); record != nullptr && *record->GetKeyword() != '\0')
            keywords_.emplace(record->GetKeyword(), binder);
        const auto& children = binder->Children();
        // Pushed in reverse because the stack pops the last entry first: for children A and B, B
        // goes in before A, so A and its whole subtree are indexed before B.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (*child != nullptr)
                pending.push_back(*child);
    }
}

bool MainView::InSection(const GuiBinder* binder) const
{
    // Pointers are only compared: the binders walked are those the section
    // holds now, never the indexed one itself.
    std::vector<const GuiBinder*> pending;
    if (const GuiBinder* root = GetRootBinder())
        pending.push_back(root);
    while (!pending.empty()) {
        const GuiBinder* at = pending.back();
        pending.pop_back();
        if (at == binder)
            return true;
        for (const GuiBinder* child : at->Children())
            if (child != nullptr)
                pending.push_back(child);
    }
    return false;
}

// The index is filled at load, so the keyword of a control removed since then still counts. The
// keyword must not be null, as it is turned into a std::string.
bool MainView::HasKeyword(const char* keyword) const { return keywords_.count(keyword) != 0; }

GuiBinder* MainView::GetRootBinder() const { return library_ ? library_->GetRootBinder() : nullptr; }

GUI* MainView::FindControlFromRoot(const char* keyword)
{
    return library_ && library_->GetRootBinder() ? library_->FindControlFromRoot(keyword) : nullptr;
}

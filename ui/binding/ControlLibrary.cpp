/*
 * Owns one loaded layout section at a time: a root binder with its controls, and the record tree
 * behind it. Load replaces the section, lookups and layout calls go to the root, and Command maps
 * numeric codes to handlers. The constructor and destructor hold both factories for the object's
 * lifetime, since binders and records come from their pools. Without a loaded root, lookups give
 * null and the forwarding calls 0.
 */
#include "ui/binding/ControlLibrary.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/LogFile.h"
#include "engine/gui/GUI.h"
#include "ui/binding/BindingFactories.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/UiCommandTable.h"

namespace {

bool gBannerWritten = false;

// Longest keyword a command record names.
constexpr int32_t kKeywordField = 64;

void WriteBanner() {
  if (gBannerWritten) return;
  gBannerWritten = true;
  WriteLog(kLogToFile, "==控件库版本====================");
  WriteLog(kLogToFile, "LCCVersion: %s", "1.05.0311.0");
  WriteLog(kLogToFile, "LCCProVersion: %s", "1.04.1114.01");
  WriteLog(kLogToFile, "================================");
}

}  // namespace

void ResetControlLibraryBanner() { gBannerWritten = false; }

ControlLibrary::ControlLibrary() {
  AcquireCfgFactory();
  AcquireBinderFactory();
}

ControlLibrary::~ControlLibrary() {
  // Must come before the releases: once a factory is gone, its destroy call does nothing but
  // answer 0.
  Unload();
  ReleaseBinderFactory();
  ReleaseCfgFactory();
}

int ControlLibrary::Load(const char* file, const char* key, GUI* parent) {
  WriteBanner();
  Unload();
  GuiBinder* root = CreateBinder(kGuiTypeGui);
  if (!root) return 0;
  if (!root->Load(file, key, parent)) {
    DestroyBinder(root);
    return 0;
  }
  // Set only after a successful load, so a failed one leaves the library empty; the previous
  // section is already gone by then.
  root_ = root;
  root->SetOwner(this);
  root->RegisterRef();
  return 1;
}

int ControlLibrary::Unload() {
  GuiBinder* root = root_;
  if (!root) return 1;
  // Cleared first, so an OnRootDestroyed call during the teardown no longer matches and the record
  // is not given back twice.
  root_ = nullptr;
  // Fetched while the binder is still held, because the record is given back after it.
  CfgGui* record = root->GetCfg();
  root->ReleaseChildren();
  root->OnRelease();
  DestroyBinder(root);
  DestroyGUICfg(record);  // the section's whole record tree
  return 1;
}

void ControlLibrary::OnRootDestroyed(GuiBinder* root, CfgGui* record) {
  // Ignores a root that is not the current one. For the current one only the record goes back
  // here; the binder is not passed to DestroyBinder.
  if (root != root_) return;
  root_ = nullptr;
  DestroyGUICfg(record);
}

int ControlLibrary::Layout() { return root_ ? root_->Layout() : 0; }

GUI* ControlLibrary::FindControl(const char* keyword) { return root_ ? root_->FindControl(keyword) : nullptr; }

GUI* ControlLibrary::FindControlFromRoot(const char* keyword) {
  return root_ ? root_->FindControlFromRoot(keyword) : nullptr;
}

int ControlLibrary::SetEventSink(UiEventSink* sink) { return root_ ? root_->SetEventSink(sink) : 0; }

int ControlLibrary::SetEventSinkId(intptr_t id) { return root_ ? root_->SetEventSinkId(id) : 0; }

int ControlLibrary::Command(uint32_t code, void* record, int32_t size) {
  // Table entries come before the root check and the switch, so their handlers can run with
  // nothing loaded, and a code listed there hides the same case below.
  if (const UiCommandSpec* spec = FindUiCommand(code)) return (this->*spec->handler)(record, size);
  if (!root_) return -1;
  switch (code) {
    case 9: return OnCmd9(record, size);
    case 10: return OnCmd10(record, size);
    case 15: return OnCmdLayout(record, size);
    case 17: return OnCmdForceLayout(record, size);
    default: return -1;
  }
}

int ControlLibrary::OnCmd9(void*, int32_t) { return -1; }

int ControlLibrary::OnCmd10(void* record, int32_t size) {
  if (!record || size < 1) return -1;
  return *static_cast<const char*>(record) == 0 ? 0 : -1;
}

GuiBinder* ControlLibrary::CommandTarget(void* record, int32_t size) {
  if (!record || size <= 0 || !root_) return nullptr;
  // The keyword is read only within the record and its 64-byte field.
  const char* text = static_cast<const char*>(record);
  // A 100-byte record is read up to 64 bytes, a 10-byte one up to 10. The text may lack a
  // terminator, so it is copied into a string before the search.
  const size_t length = strnlen(text, static_cast<size_t>(std::min(size, kKeywordField)));
  // An empty keyword means the whole section.
  if (length == 0) return root_;
  const std::string keyword(text, length);
  return root_->FindBinder(keyword.c_str());
}

// Answers 0 once a target is found, whatever its Layout returns; -1 means no target.
int ControlLibrary::OnCmdLayout(void* record, int32_t size) {
  GuiBinder* target = CommandTarget(record, size);
  if (!target) return -1;
  target->Layout();
  return 0;
}

int ControlLibrary::OnCmdForceLayout(void* record, int32_t size) {
  GuiBinder* target = CommandTarget(record, size);
  if (!target) return -1;
  target->ForceLayout();
  return 0;
}

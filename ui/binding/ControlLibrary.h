#pragma once
// The facade through which hosts use the layout binding: load one section
// of a layout file under a parent GUI, find its controls by keyword, hand it
// the sink of its UI events, send it UI commands, lay it out again and
// unload it. A facade holds one reference on each factory for its life.
#include <cstdint>

#include "ui/binding/GuiBinder.h"

class GUI;
class UiEventSink;

class ControlLibrary : public BinderOwner {
 public:
  ControlLibrary();
  virtual ~ControlLibrary();
  ControlLibrary(const ControlLibrary&) = delete;
  ControlLibrary& operator=(const ControlLibrary&) = delete;

  // Unloads first; 1 when the section was built under the parent. The sink
  // and its id must be handed over again after each load.
  virtual int Load(const char* file, const char* key, GUI* parent);
  // Gives the section (bound controls and records) back; always 1.
  virtual int Unload();
  virtual int Layout();
  virtual GUI* FindControl(const char* keyword);
  virtual int SetEventSink(UiEventSink* sink);
  virtual int SetEventSinkId(intptr_t id);
  virtual GUI* FindControlFromRoot(const char* keyword);
  // 0 on success, -1 on failure (see the handlers for their own answers).
  virtual int Command(uint32_t code, void* record, int32_t size);

  GuiBinder* GetRootBinder() const { return root_; }
  int IsLoaded() const { return root_ != nullptr; }

 protected:
  int OnCmd9(void* record, int32_t size);
  int OnCmd10(void* record, int32_t size);
  int OnCmdLayout(void* record, int32_t size);
  int OnCmdForceLayout(void* record, int32_t size);

 private:
  void OnRootDestroyed(GuiBinder* root, CfgGui* record) override;
  // The binder a layout command names: the root for an empty keyword.
  GuiBinder* CommandTarget(void* record, int32_t size);

  GuiBinder* root_ = nullptr;
};

// Clears the once-per-process version banner flag (tests only).
void ResetControlLibraryBanner();

#pragma once
// The binder part of every control a layout definition creates. A bound
// control is one object: the control (a GUI subclass) first, its GuiBinder
// after it. The binder keeps the control's configuration record, builds the
// controls of the child records, places its control by the record's
// alignment anchors (relative to its parent or to the control its Ref
// names), shows the tooltip its TipKey names while the mouse rests on the
// control, and turns notifications into UI events for the section's sink.
//
// Ownership: the GUI tree owns the bound objects it holds. A binder given
// back to the factory is detached and kept in the factory's pool; a bound
// object its host destroys unlinks itself from its binder parent, from the
// binders that place against it and, for a section's top binder, from its
// owner.
#include <cstdint>
#include <vector>

#include "ui/binding/UiEvents.h"
#include "ui/controls/TickTimer.h"

class CfgGui;
class GUI;
class GuiBinder;

// Told when a section's top binder is destroyed by its host.
class BinderOwner {
 public:
  virtual ~BinderOwner() = default;
  // The root's record is handed over: the owner gives the section's
  // records back.
  virtual void OnRootDestroyed(GuiBinder* root, CfgGui* record) = 0;
};

class GuiBinder {
 public:
  GuiBinder();
  virtual ~GuiBinder();
  GuiBinder(const GuiBinder&) = delete;
  GuiBinder& operator=(const GuiBinder&) = delete;

  virtual GUI* GetControl() = 0;
  virtual int CreateSelf(CfgGui* record, GUI* parent) = 0;
  virtual int OnChildrenCreated() { return 1; }
  virtual int OnRelease() { return 1; }
  virtual int CreateChildren();
  virtual int Layout();
  virtual int ForceLayout();
  virtual int LayoutRefTarget();
  virtual int PlaceSelf();
  virtual int PlaceSelfForced();
  virtual int LayoutChildren();
  virtual int LayoutRefChildren();
  virtual int SyncWindowSize();
  virtual int ApplyAlign();
  virtual int ApplyEndAlign();
  virtual GUI* FindControl(const char* keyword);
  virtual GUI* FindControlFromRoot(const char* keyword);
  virtual GuiBinder* FindBinder(const char* keyword);
  virtual GuiBinder* FindBinderFromRoot(const char* keyword);
  virtual int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam);
  virtual void OnHoverStart();
  virtual void OnHoverEnd();
  virtual int OnTick(float elapsed);
  virtual int SendEvent(int32_t a, int32_t b, int32_t c, int32_t* d);
  // A window message seen by a control that holds the window's message-hook
  // role, sent as event 12 {message, wparam, lparam, handled}; the sink's
  // handled value is written back. Answers 0.
  intptr_t SendWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam, int* handled);
  virtual void SendKeywordEvent();

  // Builds a whole section under the parent GUI; on failure nothing of it
  // is left behind.
  int Load(const char* file, const char* key, GUI* parent);
  int SetEventSink(UiEventSink* sink);
  int SetEventSinkId(intptr_t id);
  // Gives every child binder back (depth first) and empties both lists.
  int ReleaseChildren();
  // Enters every binder of the section in the RefChildren of the binder its
  // Ref names (run once on the top binder after a build).
  void RegisterRef();

  CfgGui* GetCfg() const { return record_; }
  void SetCfg(CfgGui* record) { record_ = record; }
  intptr_t GetEventSinkId() const { return sinkId_; }
  UiEventSink* GetEventSink() const { return sink_; }
  int32_t GetType() const;
  int IsFullyBound() const { return record_ && root_ && parent_ && sink_ ? 1 : 0; }
  GuiBinder* GetRootBinder() const { return root_; }
  GuiBinder* GetParentBinder() const { return parent_; }
  const std::vector<GuiBinder*>& Children() const { return children_; }
  const std::vector<GuiBinder*>& RefChildren() const { return refChildren_; }
  void SetOwner(BinderOwner* owner) { owner_ = owner; }

  static void Log(const char* text);
  void LogCfgNull() const;
  void LogAppendSelfFailed() const;

 protected:
  struct BuildSteps {
    bool logAppendFailure = false;  // log when the parent refuses the control
    bool forceLayout = false;       // place even a control marked UnfixPos
    bool ownShow = false;           // the type shows the control itself (after())
  };
  static void NoSettings() {}

  // The steps of every CreateSelf: keep the record, create the control,
  // join the parent GUI, the type's settings before and after the common
  // flags, then the first layout.
  template <class Create, class Before = void (*)(), class After = void (*)()>
  int BuildSelf(CfgGui* record, GUI* parent, BuildSteps steps, Create create, Before before = NoSettings,
                After after = NoSettings) {
    if (!record || !parent) return 0;
    SetCfg(record);
    if (!create()) return 0;
    if (!AppendSelf(parent, steps.logAppendFailure)) return 0;
    before();
    ApplyCommonFlags(!steps.ownShow);
    after();
    if (steps.forceLayout) GuiBinder::ForceLayout();
    else GuiBinder::Layout();
    return 1;
  }
  // Creation with the record's image (all frames) when Res is set, else
  // plain; the parent as listener.
  int CreatePlainOrAnimated(CfgGui* record, GUI* parent);

  // The common ending of CreateSelf: the control joins the parent GUI, then
  // shows, enables, drags and stretches as the record says. 0 (logged when
  // logFailure) when the parent refuses the control.
  int AppendSelf(GUI* parent, bool logFailure);
  void ApplyCommonFlags(bool show = true);
  // Called from the bound object's destructor: leaves every list that holds
  // this binder.
  void UnlinkOnDestroy();
  // The control was taken out of its parent GUI by someone else than the
  // factory (to be deleted, or kept by its remover): the subtree leaves the
  // section for good, so that nothing of the section reaches it again and
  // nothing gives it back a second time.
  void OnControlRemoved();

 private:
  friend class BinderFactory;
  // Takes the binder out of the section for good (given back).
  void ClearLinks();
  void RemoveChild(GuiBinder* child);
  void RemoveRefChild(GuiBinder* child);
  // The anchor of alignment and its offset from the parent, in window
  // coordinates; false without a parent GUI.
  bool Anchor(GUI** anchor, int64_t* dx, int64_t* dy);
  // Releases one child binder and everything built below it.
  static void ReleaseBinder(GuiBinder* binder);
  void ShowTipNow();
  // Cuts this binder and those below it from the section's links.
  void CutFromSection();
  int RunLayout(bool forced);

  GuiBinder* root_ = nullptr;
  GuiBinder* parent_ = nullptr;
  UiEventSink* sink_ = nullptr;
  intptr_t sinkId_ = 0;
  CfgGui* record_ = nullptr;
  std::vector<GuiBinder*> children_;
  std::vector<GuiBinder*> refChildren_;
  GuiBinder* refTarget_ = nullptr;  // the binder whose RefChildren hold this one
  BinderOwner* owner_ = nullptr;
  int tipPending_ = 0;
  TickTimer tipTimer_;
  bool inLayout_ = false;
  int32_t madeType_ = 0;  // the factory type this bound control was made for
  bool pooled_ = false;   // waiting in the factory's free list
};

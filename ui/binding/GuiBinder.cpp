// Bound-control base: building and giving back a section, keyword search,
// event sinks, events and the tooltip delay.
#include "ui/binding/GuiBinder.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/gui/GUI.h"
#include "platform/Clock.h"
#include "ui/binding/BindingFactories.h"
#include "ui/binding/BindingLog.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/TooltipTarget.h"

GuiBinder::GuiBinder() = default;

// When a derived destructor has already unlinked, this second pass finds root_ null and the lists
// empty, so the owner is not told twice.
GuiBinder::~GuiBinder() { UnlinkOnDestroy(); }

int32_t GuiBinder::GetType() const { return record_ ? record_->GetType() : 0; }

void GuiBinder::Log(const char* text) { BinderLog("%s", text ? text : ""); }
void GuiBinder::LogCfgNull() const { BinderLog("[%s], Cfg is Null ! ", CfgGui::Describe(record_).c_str()); }
void GuiBinder::LogAppendSelfFailed() const {
  BinderLog("[%s], Append Self Failed ! ", CfgGui::Describe(record_).c_str());
}

void GuiBinder::RemoveChild(GuiBinder* child) { std::erase(children_, child); }
void GuiBinder::RemoveRefChild(GuiBinder* child) { std::erase(refChildren_, child); }

// Cuts each link from both ends, since the neighbours hold raw pointers to this binder: the parent
// and the Ref target drop it from their lists, and its children and Ref followers lose their
// pointer back. The sink id is kept.
void GuiBinder::ClearLinks() {
  if (parent_) parent_->RemoveChild(this);
  if (refTarget_) refTarget_->RemoveRefChild(this);
  for (GuiBinder* r : refChildren_)
    if (r) r->refTarget_ = nullptr;
  for (GuiBinder* c : children_)
    if (c) c->parent_ = nullptr;
  refChildren_.clear();
  children_.clear();
  refTarget_ = nullptr;
  parent_ = nullptr;
  root_ = nullptr;
  sink_ = nullptr;
  record_ = nullptr;
  owner_ = nullptr;
  tipPending_ = 0;
}

void GuiBinder::UnlinkOnDestroy() {
  // Owner and record are read before ClearLinks sets them to null. Only a binder that is its own
  // root reports, so a destroyed child leaves its section without a call to the owner.
  BinderOwner* owner = root_ == this ? owner_ : nullptr;
  CfgGui* record = record_;
  ClearLinks();
  if (owner) owner->OnRootDestroyed(this, record);
}

void GuiBinder::OnControlRemoved() {
  BinderOwner* owner = root_ == this ? owner_ : nullptr;
  CfgGui* record = record_;
  if (parent_) parent_->RemoveChild(this);
  parent_ = nullptr;
  // Unlike ClearLinks, this leaves children_ and the parent_ links inside the subtree alone, so
  // the removed controls still form a tree of their own.
  CutFromSection();
  if (owner) owner->OnRootDestroyed(this, record);
}

void GuiBinder::CutFromSection() {
  if (refTarget_) refTarget_->RemoveRefChild(this);
  refTarget_ = nullptr;
  for (GuiBinder* r : refChildren_)
    if (r) r->refTarget_ = nullptr;
  refChildren_.clear();
  root_ = nullptr;
  sink_ = nullptr;
  record_ = nullptr;  // records stay with the section and may be reused
  owner_ = nullptr;
  tipPending_ = 0;
  for (GuiBinder* c : children_)
    if (c) c->CutFromSection();
}

int GuiBinder::Load(const char* file, const char* key, GUI* parent) {
  record_ = CreateGUICfg(kGuiTypeGui);
  if (!record_) return 0;
  auto giveBackRecord = [this] {
    DestroyGUICfg(record_);
    record_ = nullptr;
  };
  if (!record_->LoadXml(file, key)) {
    giveBackRecord();
    return 0;
  }
  // Set before anything is built: CreateChildren copies root_ into each child, and Ref lookups
  // start from it.
  root_ = this;
  parent_ = nullptr;
  if (!CreateSelf(record_, parent)) {
    giveBackRecord();
    return 0;
  }
  if (!CreateChildren()) {
    // Nothing of a failed section stays: the children built so far go back.
    ReleaseChildren();
    if (GUI* control = GetControl()) control->Show(0);
    giveBackRecord();
    return 0;
  }
  // Layouts run during the build could not find a Ref to a control built later and fell back to
  // the parent as anchor. With the tree complete, this pass finds it.
  Layout();
  return 1;
}

void GuiBinder::ReleaseBinder(GuiBinder* binder) {
  binder->ReleaseChildren();
  binder->OnRelease();
  DestroyBinder(binder);
}

int GuiBinder::CreateChildren() {
  if (!record_) {
    LogCfgNull();
    return 0;
  }
  const std::vector<CfgGui*>& records = record_->GetChildren();
  for (size_t i = 0; i < records.size(); ++i) {
    CfgGui* child = records[i];
    if (!child) {
      BinderLog("[i = %d] Create Children Failed, Child Cfg is Null ! ", static_cast<int>(i));
      return 0;
    }
    GuiBinder* binder = CreateBinder(child->GetMadeType());
    if (!binder) {
      BinderLog("[%s] CreateBinder Failed ! ", child->Describe().c_str());
      return 0;
    }
    // root_ must be set before CreateSelf, because the first layout in BuildSelf already looks up
    // the Ref from there.
    binder->root_ = root_;
    binder->parent_ = this;
    if (!binder->CreateSelf(child, GetControl())) {
      BinderLog("[%s] CreateSelf Failed ! ", child->Describe().c_str());
      binder->parent_ = nullptr;
      ReleaseBinder(binder);
      return 0;
    }
    if (!binder->CreateChildren()) {
      BinderLog("[%s] CreateChildren Failed ! ", child->Describe().c_str());
      binder->parent_ = nullptr;
      ReleaseBinder(binder);
      return 0;
    }
    // Joins the list only once its whole subtree stands, so keyword searches during the build do
    // not reach it, and the failure paths above can release it without taking it off the list.
    children_.push_back(binder);
    binder->OnChildrenCreated();
  }
  return 1;
}

int GuiBinder::ReleaseChildren() {
  std::vector<GuiBinder*> children;
  // The list is emptied before any child goes back, so a RemoveChild or keyword search set off by
  // a release cannot touch the vector being walked.
  children.swap(children_);
  for (GuiBinder* r : refChildren_)
    if (r) r->refTarget_ = nullptr;
  refChildren_.clear();
  for (GuiBinder* child : children) {
    if (!child) continue;
    child->parent_ = nullptr;
    ReleaseBinder(child);
  }
  return 1;
}

int GuiBinder::AppendSelf(GUI* parent, bool logFailure) {
  GUI* control = GetControl();
  if (!parent->AddChild(control, 0, 0)) {
    if (logFailure) LogAppendSelfFailed();
    return 0;
  }
  return 1;
}

int GuiBinder::CreatePlainOrAnimated(CfgGui* record, GUI* parent) {
  GUI* control = GetControl();
  if (*record->GetRes()) return control->CreateAnimated(record->GetCaption(), record->GetRes(), 0, 0, parent, 0);
  return control->Create(record->GetCaption(), 0, 0, parent, 0);
}

void GuiBinder::ApplyCommonFlags(bool show) {
  GUI* control = GetControl();
  if (show) control->Show(record_->GetRender());
  control->Enable(record_->GetCapture());
  control->SetDraggable(record_->GetDragDrop());
  control->SetStretched(record_->GetFilling());
}

// Passes the sink down the tree as it stands now; a binder built later gets none until this runs
// again. A null sink silences the events, as the senders below check for it.
int GuiBinder::SetEventSink(UiEventSink* sink) {
  sink_ = sink;
  for (size_t i = 0; i < children_.size(); ++i) {
    if (!children_[i]) {
      BinderLog("[%s] Children[%d] is Null! ", CfgGui::Describe(record_).c_str(), static_cast<int>(i));
      continue;
    }
    children_[i]->SetEventSink(sink);
  }
  return 1;
}

int GuiBinder::SetEventSinkId(intptr_t id) {
  sinkId_ = id;
  for (size_t i = 0; i < children_.size(); ++i) {
    if (!children_[i]) {
      BinderLog("[%s] Children[%d] is Null! ", CfgGui::Describe(record_).c_str(), static_cast<int>(i));
      continue;
    }
    children_[i]->SetEventSinkId(id);
  }
  return 1;
}

// Searches depth first, a binder before its children and those in list order, so among duplicate
// keywords the first one met wins. A binder without a record ends the search of its whole subtree.
GuiBinder* GuiBinder::FindBinder(const char* keyword) {
  if (!record_ || !keyword || !*keyword) return nullptr;
  if (std::strcmp(record_->GetKeyword(), keyword) == 0) return this;
  for (size_t i = 0; i < children_.size(); ++i) {
    if (!children_[i]) {
      BinderLog("[%s], Children[%d] is Null ! ", record_->Describe().c_str(), static_cast<int>(i));
      continue;
    }
    if (GuiBinder* found = children_[i]->FindBinder(keyword)) return found;
  }
  return nullptr;
}

GuiBinder* GuiBinder::FindBinderFromRoot(const char* keyword) { return root_ ? root_->FindBinder(keyword) : nullptr; }

GUI* GuiBinder::FindControl(const char* keyword) {
  GuiBinder* found = FindBinder(keyword);
  return found ? found->GetControl() : nullptr;
}

GUI* GuiBinder::FindControlFromRoot(const char* keyword) { return root_ ? root_->FindControl(keyword) : nullptr; }

// Each event fills its own record on the stack: a sink may raise further
// events (or unload the section) before it returns.
int GuiBinder::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) {
  GuiBinder* from = nullptr;
  for (GuiBinder* c : children_)
    if (c && c->GetControl() == sender) {
      from = c;
      break;
    }
  if (!from || !sink_) return 0;
  UiChildNotify event;
  CopyEventKeyword(event.Keyword, from->record_ ? from->record_->GetKeyword() : "");
  event.code = static_cast<int32_t>(code);
  event.wparam = static_cast<int32_t>(wparam);
  event.lparam = static_cast<int32_t>(lparam);
  UiEventSink* sink = sink_;
  sink->OnEvent(sinkId_, kUiEventChildNotify, &event, sizeof event);
  return 0;
}

// The value behind d travels both ways: it goes out in the record, and what the sink leaves there
// is written back, so a handled flag of 0 comes back as 1 if the sink sets 1. After the call only
// the local record and d are used, so d must outlive the call even if the binder does not.
int GuiBinder::SendEvent(int32_t a, int32_t b, int32_t c, int32_t* d) {
  if (!sink_) return 0;
  UiControlEvent event;
  CopyEventKeyword(event.Keyword, record_ ? record_->GetKeyword() : "");
  event.a = a;
  event.b = b;
  event.c = c;
  event.d = d ? *d : 0;
  sink_->OnEvent(sinkId_, kUiEventControl, &event, sizeof event);
  if (d) *d = event.d;
  return 0;
}

intptr_t GuiBinder::SendWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam, int* handled) {
  SendEvent(static_cast<int32_t>(message), static_cast<int32_t>(wparam), static_cast<int32_t>(lparam), handled);
  return 0;
}

void GuiBinder::SendKeywordEvent() {
  if (!sink_) return;
  UiKeywordEvent event;
  CopyEventKeyword(event.Keyword, record_ ? record_->GetKeyword() : "");
  sink_->OnEvent(sinkId_, kUiEventKeyword, &event, sizeof event);
}

// Arms the tip without showing it. Nothing happens unless TipKey names a bound control that is
// also a TooltipTarget and is still hidden. The text is handed over now; the position is worked
// out when the delay ends.
void GuiBinder::OnHoverStart() {
  if (!record_ || record_->TipKey().empty()) return;
  GuiBinder* tipBinder = FindBinderFromRoot(record_->TipKey().c_str());
  GUI* tip = tipBinder ? tipBinder->GetControl() : nullptr;
  auto* target = dynamic_cast<TooltipTarget*>(tipBinder);
  if (!tip || !target || tip->IsVisible()) return;
  tipTimer_.Start(platform::TickCount(), target->GetTipDelay());
  target->SetTipText(record_->TipText().c_str());
  tipPending_ = 1;
}

int GuiBinder::OnTick(float) {
  if (!tipPending_ || !record_ || !tipTimer_.IsActive()) return 1;
  if (!tipTimer_.IsExpired(platform::TickCount())) return 1;  // right across the tick wrap
  // Disarmed before showing, so one hover shows the tip once; later ticks leave at the first
  // check.
  tipTimer_.Stop();
  tipPending_ = 0;
  ShowTipNow();
  return 1;
}

void GuiBinder::ShowTipNow() {
  GuiBinder* tipBinder = FindBinderFromRoot(record_->TipKey().c_str());
  if (!tipBinder || !tipBinder->record_) return;
  GUI* tip = tipBinder->GetControl();
  // The tip's Ref is pointed at the hovered control, so one tip can serve several controls. Layout
  // then places it before Show makes it visible.
  tipBinder->record_->SetRef(record_->GetKeyword());
  tipBinder->Layout();
  if (tip) tip->Show(1);
}

// A tip still waiting has not been shown by this hover, so cancelling the timer is enough;
// otherwise a visible tip is hidden.
void GuiBinder::OnHoverEnd() {
  if (tipPending_) {
    tipTimer_.Stop();
    tipPending_ = 0;
    return;
  }
  if (!record_ || record_->TipKey().empty()) return;
  GUI* tip = FindControlFromRoot(record_->TipKey().c_str());
  if (tip && tip->IsVisible()) tip->Show(0);
}

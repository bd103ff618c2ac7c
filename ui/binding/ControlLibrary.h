#pragma once
// The facade through which hosts use the layout binding: load one section
// of a layout file under a parent GUI, find its controls by keyword, hand it
// the sink of its UI events, send it UI commands, lay it out again and
// unload it. A facade holds one reference on each factory for its life.
#include <cstddef>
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

  // The UI command handlers (record, size): 0 on success, -1 for a record of
  // the wrong size, a keyword that names no control or a control of another
  // class (225 and 226 answer 1 whenever their record is valid).
  virtual int OnCmdShow(void* record, int32_t size);
  virtual int OnCmdRestartAnimation(void* record, int32_t size);
  virtual int OnCmdEnableButton(void* record, int32_t size);
  virtual int OnCmdSetText(void* record, int32_t size);
  virtual int OnCmdStartClock(void* record, int32_t size);
  virtual int OnCmdStopClock(void* record, int32_t size);
  virtual int OnCmdSetCards(void* record, int32_t size);
  virtual int OnCmdGetShownCards(void* record, int32_t size);
  virtual int OnCmdSelectCards(void* record, int32_t size);
  virtual int OnCmdGetSelectedCards(void* record, int32_t size);
  virtual int OnCmdGetSelectedSpan(void* record, int32_t size);
  virtual int OnCmdDealCards(void* record, int32_t size);
  virtual int OnCmdDealCardGroups(void* record, int32_t size);
  virtual int OnCmdClearCardRows(void* record, int32_t size);
  virtual int OnCmdAddCardRow(void* record, int32_t size);
  virtual int OnCmdSetAnimationFrame(void* record, int32_t size);
  virtual int OnCmdAddMovingText(void* record, int32_t size);
  virtual int OnCmdPlayAnimation(void* record, int32_t size);
  virtual int OnCmdSetNumber(void* record, int32_t size);
  virtual int OnCmdStartMahClock(void* record, int32_t size);
  virtual int OnCmdSetClockTurn(void* record, int32_t size);
  virtual int OnCmdStopMahClock(void* record, int32_t size);
  virtual int OnCmdSetListCell(void* record, int32_t size);
  virtual int OnCmdClearList(void* record, int32_t size);
  virtual int OnCmdSetDiscards(void* record, int32_t size);
  virtual int OnCmdSetDiscardGather(void* record, int32_t size);
  virtual int OnCmdSetDiscardDirection(void* record, int32_t size);
  virtual int OnCmdSetDiscardRowLength(void* record, int32_t size);
  virtual int OnCmdSetHandTiles(void* record, int32_t size);
  virtual int OnCmdSetHandGather(void* record, int32_t size);
  virtual int OnCmdSetWall(void* record, int32_t size);
  virtual int OnCmdSetWallDirection(void* record, int32_t size);
  virtual int OnCmdSetShownTile(void* record, int32_t size);
  virtual int OnCmdShowTileFor(void* record, int32_t size);
  virtual int OnCmdClearMeldChoices(void* record, int32_t size);
  virtual int OnCmdAddMeldChoice(void* record, int32_t size);
  virtual int OnCmdGetMeldChoicesShown(void* record, int32_t size);
  virtual int OnCmdSetPlayerTiles(void* record, int32_t size);
  virtual int OnCmdSetPlayerDirection(void* record, int32_t size);
  virtual int OnCmdSetSecondHand(void* record, int32_t size);
  virtual int OnCmdSetHandGroups(void* record, int32_t size);
  virtual int OnCmdGetPlayerTiles(void* record, int32_t size);
  virtual int OnCmdSetMeld(void* record, int32_t size);

 protected:
  int OnCmd9(void* record, int32_t size);
  int OnCmd10(void* record, int32_t size);
  int OnCmdLayout(void* record, int32_t size);
  int OnCmdForceLayout(void* record, int32_t size);

 private:
  void OnRootDestroyed(GuiBinder* root, CfgGui* record) override;
  // The binder a layout command names: the root for an empty keyword.
  GuiBinder* CommandTarget(void* record, int32_t size);
  // The target of a handled command after the checks every handler makes
  // first: the exact record size, the keyword read within its field, the
  // control found, its class among those the command accepts. Null when any
  // check fails; nothing else of the record is read.
  GUI* CheckedTarget(uint32_t code, void* record, int32_t size);
  // The control a keyword field names (any class), or null.
  GUI* FindByField(const void* record, int32_t size, size_t offset);

  GuiBinder* root_ = nullptr;
};

// Clears the once-per-process version banner flag (tests only).
void ResetControlLibraryBanner();

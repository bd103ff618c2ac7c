#pragma once
// The common attributes of one layout element: identity, flags, alignment
// anchors, size, image and tooltip. Reset gives the values a new record has.
#include <cstdint>
#include <string>

#include "engine/gui/GuiTypes.h"

class CfgGui;
class TiXmlElement;

struct CfgAttributes {
  virtual ~CfgAttributes() = default;
  void Reset();

  CfgGui* root = nullptr;    // the section's top record (the top points to itself)
  CfgGui* parent = nullptr;  // none for the top record
  int32_t ID = 0;
  int32_t Type = 0;
  std::string Keyword;
  std::string Caption;
  int32_t Render = 1;
  int32_t Capture = 1;
  int32_t DragDrop = 0;
  int32_t Filling = 0;
  int32_t UnfixPos = 0;
  int32_t HorAlign = 0;
  int32_t VerAlign = 0;
  GuiPoint Offset;
  int32_t SizeByEnd = 0;
  GuiPoint Size;
  int32_t EndHorAlign = 6;
  int32_t EndVerAlign = 6;
  GuiPoint EndOffset;
  std::string Res;
  int32_t SyncWndSize = 0;
  std::string Ref;
  std::string TipText;
  std::string TipKey;
  // Drawn over its siblings by design (a popup, a shown tile, a win tag):
  // the screen lint lets it overlap them as long as it lies in front.
  int32_t Over = 0;
  // What a player must always see of the table while it shows (a seat's
  // tiles, name and wind, the turn clock's pointer): the screen lint lets
  // nothing laid over the table (a panel, a speech bubble, a seal) cross it.
  int32_t Keep = 0;
  // Laid over part of the table to hide it on purpose while it shows (the
  // trust panel over the own hand's row): the screen lint lets it hold
  // whole what it keeps, and not cut it.
  int32_t Hides = 0;
  // Valid only while the file is read.
  const TiXmlElement* element = nullptr;
};

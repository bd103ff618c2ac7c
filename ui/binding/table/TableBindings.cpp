/*
 * Registers the table's twelve control types. Each Add call ties together a type constant, the
 * record class that reads the layout, the binder that becomes the control, and the type's name in
 * text.
 */
#include "ui/binding/table/TableBindings.h"

#include "ui/binding/BindingRegistry.h"
#include "ui/binding/GuiTypeNames.h"
#include "ui/binding/table/ClockBinding.h"
#include "ui/binding/table/MahClockBinding.h"
#include "ui/binding/table/MeldBinding.h"
#include "ui/binding/table/NumberBinding.h"
#include "ui/binding/table/OutWallBinding.h"
#include "ui/binding/table/PlayerMahBinding.h"
#include "ui/binding/table/TextClockBinding.h"
#include "ui/binding/table/TileBinding.h"

void RegisterTableBindings(BindingRegistry& registry) {
  registry.Add<CfgNumber, NumberBinder>(kGuiTypeNumber, "Number");
  // A binder such as this one casts its record statically in CreateSelf, so a wrong pairing would
  // compile and then read fields the record does not have.
  registry.Add<CfgTextClock, TextClockBinder>(kGuiTypeTextClock, "TextClock");
  registry.Add<CfgClock, ClockBinder>(kGuiTypeClock, "Clock");
  registry.Add<CfgMah, MahBinder>(kGuiTypeMah, "Mah");
  registry.Add<CfgHandMah, HandMahBinder>(kGuiTypeHandMah, "HandMah");
  registry.Add<CfgCombMah, CombMahBinder>(kGuiTypeCombMah, "CombMah");
  registry.Add<CfgPlayerMah, PlayerMahBinder>(kGuiTypePlayerMah, "PlayerMah");
  registry.Add<CfgOutMah, OutMahBinder>(kGuiTypeOutMah, "OutMah");
  registry.Add<CfgWallMah, WallMahBinder>(kGuiTypeWallMah, "WallMah");
  registry.Add<CfgShowingMah, ShowingMahBinder>(kGuiTypeShowingMah, "ShowingMah");
  registry.Add<CfgCombMahList, CombMahListBinder>(kGuiTypeCombMahList, "CombMahList");
  registry.Add<CfgMahClock, MahClockBinder>(kGuiTypeMahClock, "MahClock");
}

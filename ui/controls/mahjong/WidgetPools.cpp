/*
 * Empties the meld, tile and card pools in one call, deleting idle widgets.
 */
#include "ui/controls/mahjong/WidgetPools.h"

#include "ui/controls/mahjong/CardPool.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/MahTileUI.h"

void DrainWidgetPools() {
  DrainCombMahPool();
  DrainMahTilePool();
  DrainCardPool();
}

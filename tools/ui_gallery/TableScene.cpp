// The "table" scene: the tile widgets of a table in play. Four player areas
// (the own hand with a chow claimed from the left, a raised tile, a wild and
// an alternate tile; the right seat with a back-order exposed kong; the top
// seat with a concealed kong and a pung; the left seat's 13 concealed
// tiles), discards of 23, 10, 5 and 0 tiles, four walls with a gap and a
// dropped tile, a shown tile and a meld-choice list of three rows.
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneHost.h"
#include "tools/ui_gallery/TableWidgets.h"
#include "ui/controls/mahjong/CombMahListUI.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/MahTileUI.h"
#include "ui/controls/mahjong/OutMahUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"
#include "ui/controls/mahjong/ShowingMahjong.h"
#include "ui/controls/mahjong/WallMahUI.h"

bool BuildTableScene(SceneHost& host) {
  GUI* root = host.Root();
  TableWidgets table;
  if (!PlaceTableWidgets(root, &table)) return false;
  FillTableWidgets(table);

  // The own hand: hover raises the fourth tile.
  HandMahUI* own = table.areas[1]->GetMainHand();
  own->RaiseTile(own->MainTiles()[3], 1);

  auto* list = new CombMahListUI;
  if (list->Create("choices", 1, 1, nullptr, 0) != 1 || !root->AddChild(list, 760, 470)) {
    delete list;
    return false;
  }
  list->AddMeld(TableMeld(1, {0x33, 0x34, 0x35}, 0, 0x33));
  list->AddMeld(TableMeld(1, {0x32, 0x33, 0x34}, 0, 0x33));
  list->AddMeld(TableMeld(1, {0x31, 0x32, 0x33}, 0, 0x33));
  return true;
}

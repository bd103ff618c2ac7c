// The "endpanel" scene: the settlement panel of a won hand on a 1024 x 738
// window, centred: the headline with the winner, two fan lines after it,
// the discarder's line, the liable player, and the four players' scores
// (one gain, one zero, one beyond 32 bits).
#include "table/game/EndPanel.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneHost.h"

bool BuildEndPanelScene(SceneHost& host) {
  GUI* root = host.Root();
  auto* panel = new EndPanel;
  if (panel->Create("结算面板", 1, 1, nullptr, 0) != 1 || !root->AddChild(panel, 0, 0)) {
    delete panel;
    return false;
  }
  EndResult r;
  r.kind = 2;
  r.names = {"东家", "南家", "西家", "北家"};
  r.winner = 1;
  r.winSource = 3;
  r.dealer = 0;
  r.liable = 2;
  r.fanNames = {"平和", "门前清"};
  r.fanPoints = {2, 2};
  r.scores = {0, 48, -8589934592LL, -16};
  r.values = {0, 1, 0, 0};
  panel->ShowResult(r);
  panel->CenterIn(root, 0, 0);
  panel->Show(1);
  return true;
}

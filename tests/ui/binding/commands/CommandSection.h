#pragma once
// The test bed of the UI command tests and fuzz targets: section "S" holds a
// control of every bindable class the commands aim at, each with the art
// (or, for the list view, the columns) that lets a command's change show;
// the classes no layout type builds (the painted texts, the moving text,
// card hands and card rows) are made directly and found by keyword through
// the library's own lookup.
#include <map>
#include <string>

#include "engine/gui/GUI.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/controls/mahjong/uiCardsList.h"
#include "ui/controls/mahjong/uiPlayCards.h"
#include "ui/controls/uiAngleFontDraw.h"
#include "ui/controls/uiBorderFontDraw.h"
#include "ui/controls/uiMovingText.h"

inline constexpr const char* kCommandSectionLayout =
    "<Layout><GUI Key='S' Type='Gui' Caption='s'>"
    "<GUI Type='Gui' Key='K_GUI' Caption='g' Res='Framework.ClockDigits' Size='0,0'/>"
    "<GUI Type='Button' Key='K_BUTTON' Caption='b' Res='Framework.ButtonSmall' Size='0,0'/>"
    "<GUI Type='TextCtrl' Key='K_TEXT' Caption='t' Text='old' Size='96,18' AutoSize='0'/>"
    "<GUI Type='GuiEx' Key='K_EX' Caption='e' Size='30,30' Move='1' Fade='1'/>"
    "<GUI Type='Number' Key='K_NUMBER' Caption='n' Res='Framework.ClockDigits' Size='0,0'/>"
    "<GUI Type='Clock' Key='K_CLOCK' Caption='c' Res='Framework.ClockBack' ResNum='Framework.ClockDigits' "
    "Size='0,0'/>"
    "<GUI Type='MahClock' Key='K_MAHCLOCK' Caption='m' Res='game.MahClockBack' Size='0,0' MaxPlayer='4'>"
    "<GUI Type='Gui' Key='KW_ASPECT_0' Caption='a0' Res='game.MahAspect0' Render='0' Size='0,0'/>"
    "<GUI Type='Gui' Key='KW_ASPECT_1' Caption='a1' Res='game.MahAspect1' Render='0' Size='0,0'/>"
    "<GUI Type='Gui' Key='KW_ASPECT_2' Caption='a2' Res='game.MahAspect2' Render='0' Size='0,0'/>"
    "<GUI Type='Gui' Key='KW_ASPECT_3' Caption='a3' Res='game.MahAspect3' Render='0' Size='0,0'/>"
    "<GUI Type='Number' Key='KW_LEFT_NUM' Caption='l' Res='Framework.Digits' Render='0' Size='0,0'/>"
    "<GUI Type='Number' Key='KW_RIGHT_NUM' Caption='r' Res='Framework.Digits' Render='0' Size='0,0'/>"
    "</GUI>"
    "<GUI Type='HandMah' Key='K_HAND' Caption='h' Size='0,0'/>"
    "<GUI Type='CombMah' Key='K_MELD' Caption='cm' Size='0,0'/>"
    "<GUI Type='PlayerMah' Key='K_PLAYER' Caption='p' Local='1' Size='0,0'/>"
    "<GUI Type='OutMah' Key='K_OUT' Caption='o' Local='1' Size='0,0'/>"
    "<GUI Type='WallMah' Key='K_WALL' Caption='w' Local='1' Size='0,0'/>"
    "<GUI Type='ShowingMah' Key='K_SHOWN' Caption='s' Render='0' Size='0,0'/>"
    "<GUI Type='CombMahList' Key='K_CHOICES' Caption='l' Size='0,0'/>"
    "<GUI Type='ListView' Key='K_LIST' Caption='lv' Size='200,120' HeadCols=\"name'Name'80,icon'Icon'40\"/>"
    "</GUI></Layout>";

// Finds the directly made controls by keyword before the section's.
class CommandLibrary : public ControlLibrary {
 public:
  GUI* FindControlFromRoot(const char* keyword) override {
    auto it = direct.find(keyword);
    return it != direct.end() ? it->second : ControlLibrary::FindControlFromRoot(keyword);
  }
  // Makes the directly found controls under the parent (which owns them).
  bool AddDirectControls(GUI* parent) {
    return Add<uiBorderFontDraw>(parent, "K_BORDER", 120, 30) && Add<uiAngleFontDraw>(parent, "K_ANGLE", 120, 30) &&
           Add<uiMovingText>(parent, "K_MOVING", 300, 200) && Add<uiPlayCards>(parent, "K_CARDS", 300, 120) &&
           Add<uiPlayCards>(parent, "K_DECK", 300, 120) && Add<uiCardsList>(parent, "K_ROWS", 1, 1);
  }

  std::map<std::string, GUI*> direct;

 private:
  template <class T>
  bool Add(GUI* parent, const char* keyword, int32_t width, int32_t height) {
    auto* control = new T;
    if (control->Create(keyword, width, height, nullptr, 0) != 1 || !parent->AddChild(control, 0, 0)) {
      delete control;
      return false;
    }
    direct[keyword] = control;
    return true;
  }
};

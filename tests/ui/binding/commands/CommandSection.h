#pragma once
// The layout of the UI command tests and fuzz targets: section "S" holds a
// control of every bindable class the commands aim at, each with the art
// that lets a command's change show.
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
    "</GUI></Layout>";

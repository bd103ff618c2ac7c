/*
 * Builds the layout's XML as one string, made afresh on each call with no shared state. RoomLayout
 * writes four top-level GUI trees inside one Layout element and splices the output of SeatControls
 * into the first, between the game view's place and the user list. Controls carry a Key, and the
 * seat controls are told apart by a digit from 0 to 3 at its end.
 */
#pragma once
// A small room layout for the tests: the frame with the game view's place,
// four seat faces with their signs and add-friend buttons, the user list,
// the chat controls and the emotion button; the game view; the player
// menu, the emotion picker and the blog editor.
#include <string>

namespace room_test {

// Returns sibling elements with no common root, so the text is well-formed XML only inside a
// parent element.
inline std::string SeatControls()
{
    std::string xml;
    for (int v = 0; v < 4; ++v) {
        const std::string d = std::to_string(v);
        // Seats stand 50 pixels apart, at x = 620, 670, 720 and 770, which leaves 2 pixels between
        // faces 48 wide.
        const std::string x = std::to_string(620 + 50 * v);
        // The KW_PF_ children have the same keys in every seat, so only the enclosing face tells
        // them apart. The match face has the same offset and size as the player face.
        xml += "<GUI Type='PlayerFace' Key='KW_PLAYER_FACE_" + d + "' Caption='f' Render='0' Size='48,48' Offset='" + x +
               ",40'><GUI Type='Gui' Key='KW_PF_DEFFACE' Caption='d' Res='Framework.DefaultFace' Size='0,0'/>"
               "<GUI Type='ZoomBack' Key='KW_PF_FACE' Caption='p' Render='0' Size='48,48'/>"
               "<GUI Type='TextCtrl' Key='KW_PF_TEXT_NAME' Caption='n' Size='90,16'/>"
               "<GUI Type='TextCtrl' Key='KW_PF_TEXT_SCORE' Caption='s' Size='90,16'/>"
               "<GUI Type='TextCtrl' Key='KW_PF_TEXT_RANK' Caption='r' Size='90,16'/>"
               "<GUI Type='TextCtrl' Key='KW_PF_TEXT_BLOG' Caption='b' Size='90,16'/></GUI>"
               "<GUI Type='ZoomBack' Key='KW_MATCH_FACE_" + d + "' Caption='m' Render='0' Size='48,48' Offset='" + x +
               ",40'/>"
               "<GUI Type='Gui' Key='KW_SIGN_ZUAN_" + d + "' Caption='z' Res='Framework.CheckBox' Render='0' Size='0,0' "
               "Offset='" + x + ",90'/>"
               "<GUI Type='Gui' Key='KW_SIGN_FRIEND_" + d + "' Caption='s' Res='Framework.CheckBox' Render='0' "
               "Size='0,0' Offset='" + x + ",110'/>"
               "<GUI Type='Button' Key='KW_BTN_FRIEND_" + d + "' Caption='b' Res='Framework.ButtonSmall' Size='0,0' "
               "Offset='" + x + ",130'/>";
    }
    return xml;
}

inline std::string RoomLayout()
{
    // KW_GAME_VIEW occurs twice: here as a 600 by 600 place inside the frame, and below as a tree
    // of its own. SeatControls() must stay an operand between the literals, since two string
    // literals cannot be added with +. HeadCols is in double quotes because its value contains
    // single ones.
    return "<Layout><GUI Key='KW_FRAMEWORK' Type='Gui' Caption='frame' Offset='0,0' EndOffset='0,0'>"
           "<GUI Type='Gui' Key='KW_GAME_VIEW' Caption='view place' Offset='4,34' Size='600,600'/>" +
           SeatControls() +
           "<GUI Type='ListView' Key='KW_USER_LIST' Caption='l' Offset='620,160' Size='196,200' "
           "HeadCols=\"5'新'70\"/>"
           "<GUI Type='TextCtrl' Key='KW_CHAT_PANEL_TEXT_CHAT_TO' Caption='t' Size='190,16' Offset='620,370'/>"
           "<GUI Type='RichView' Key='KW_CHAT_PANEL_RICH_VIEW' Caption='r' Offset='620,390' Size='196,200' "
           "HtmlFile='NoSuch.html'/>"
           "<GUI Type='Button' Key='KW_BTN_EMOTION' Caption='e' Res='Framework.ButtonSmall' Size='0,0' "
           "Offset='620,600'/>"
           "<GUI Type='EditCtrl' Key='KW_CHAT_PANEL_EDIT_CTRL' Caption='i' Offset='650,600' Size='120,22'/>"
           "<GUI Type='Button' Key='KW_CHAT_PANEL_BTN_SEND' Caption='s' Res='Framework.ButtonSmall' Size='0,0' "
           "Offset='780,600'/>"
           "</GUI>"
           "<GUI Key='KW_GAME_VIEW' Type='Gui' Caption='view' Offset='0,0' EndOffset='0,0'>"
           "<GUI Type='Gui' Key='KW_GAME_AREA' Caption='area' Offset='0,0' EndOffset='0,0'/></GUI>"
           "<GUI Key='KW_FW_MENU' Type='Gui' Caption='menu' Offset='0,0' EndOffset='0,0'>"
           "<GUI Type='MenuCtrl' Key='KW_FWMENU' Caption='m' Res='Framework.Panel'/></GUI>"
           "<GUI Key='KW_FW_EMOTION' Type='Gui' Caption='emotion' Offset='0,0' EndOffset='0,0'>"
           "<GUI Type='Emotion' Key='KW_EMOTION' Caption='e' Size='300,150' ItemRes='Framework.EmotionStrip' "
           "ItemBackRes='Framework.EmotionCell' SelectRes='Framework.EmotionSelect' LineLimit='10'/></GUI>"
           "</Layout>";
}

} // namespace room_test

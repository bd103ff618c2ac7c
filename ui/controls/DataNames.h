#pragma once

#include <cstdint>

// Every resource, sound and keyword name the code uses, and what the data set
// must hold under it. Code takes the names from here; DataLint (the test
// tests/ui/controls/datalint) checks every row of kDataNames against the data
// set that tools/make_data writes beside the executables.
//
// Adding a name: declare its constant below (grouped by who uses it), add one
// row to kDataNames, and make sure tools/make_data writes the resource (or
// data/ holds the keyword).

// What a name is in the data set. The first four are the resource types of
// the resource indexes, with their numbers.
enum class DataKind : std::int32_t {
    kTexture = 1,
    kAnimation = 2,
    kEffect = 3,
    kStream = 4,
    kKeyword = 16,  // a control keyword, found as an attribute value in a layout file
};

struct DataName {
    const char* name;
    DataKind kind;
    // Animations: the frame count the code relies on; 0 for other kinds.
    std::int32_t frames;
    // Keywords: the layout file below the data folder; null for resources.
    const char* file;
};

// The resource index of the framework's resources, below the data folder.
inline constexpr const char kFrameworkIndex[] = "resource/Framework.xml";

// Basic controls (ui/controls): buttons show four state frames, check boxes
// and radio buttons two, panels are skins of nine pieces.
inline constexpr const char kResButton[] = "Framework.Button";
inline constexpr const char kResButtonSmall[] = "Framework.ButtonSmall";
inline constexpr const char kResCheckBox[] = "Framework.CheckBox";
inline constexpr const char kResRadio[] = "Framework.Radio";
inline constexpr const char kResPanel[] = "Framework.Panel";
// The chat pages' backing: dark, so the chat's own colours (white, pale
// yellow, magenta) read on it as they are given.
inline constexpr const char kResChatPage[] = "Framework.ChatPage";
// The title bar's buttons: the small face with the mark of each.
inline constexpr const char kResTitleMinimize[] = "Framework.TitleBtnMinimize";
inline constexpr const char kResTitleMaximize[] = "Framework.TitleBtnMaximize";
inline constexpr const char kResTitleRestore[] = "Framework.TitleBtnRestore";
inline constexpr const char kResTitleClose[] = "Framework.TitleBtnClose";
// Sounds of the control frames above: hover and press of a button, and the
// checked frame of a check box or radio button.
inline constexpr const char kSndHover[] = "Framework.snd_hover";
inline constexpr const char kSndPress[] = "Framework.snd_press";
inline constexpr const char kSndCheck[] = "Framework.snd_check";

// Scroll bars: back button, thumb and forward button (4 states each), then
// the track.
inline constexpr const char kResScrollBarH[] = "Framework.ScrollBarH";
inline constexpr const char kResScrollBarV[] = "Framework.ScrollBarV";
// The list views' own bars, the same thirteen frames.
inline constexpr const char kResScrollBarMaxH[] = "Framework.ScrollBarMaxH";
inline constexpr const char kResScrollBarMaxV[] = "Framework.ScrollBarMaxV";
// The number strip: two styles of 0-9, plus and minus (gold and red, for
// dark plates); the same in brown and red for the light panels.
inline constexpr const char kResDigits[] = "Framework.Digits";
inline constexpr const char kResDigitsOnLight[] = "Framework.DigitsOnLight";
// The clock: background, digits 0-9 and the same in the warning look, and
// the warning tick.
inline constexpr const char kResClockBack[] = "Framework.ClockBack";
inline constexpr const char kResClockDigits[] = "Framework.ClockDigits";
inline constexpr const char kSndClockWarn[] = "Framework.snd_clock";
// List views: the header item skin (normal, hover and pressed, each as
// left, middle and right pieces) and four 16 x 16 icons for image cells.
inline constexpr const char kResListHead[] = "Framework.ListHead";
inline constexpr const char kResListIcons[] = "Framework.ListIcons";
// The player list's header items (the same nine frames): the first column,
// the columns between, the last column.
inline constexpr const char kResUserListHeaderL[] = "Framework.UserListHeaderL";
inline constexpr const char kResUserListHeaderM[] = "Framework.UserListHeaderM";
inline constexpr const char kResUserListHeaderR[] = "Framework.UserListHeaderR";
// Menus: the nine-piece highlight of the entry under the mouse.
inline constexpr const char kResMenuHighlight[] = "Framework.MenuHighlight";
// The emotion pictures "NN.gif" of the chat, below the data folder (files,
// not resources: the chat view reads them through giflib).
inline constexpr const char kEmotionFolder[] = "Emotion";
// Tile widgets (ui/controls/mahjong): the strips MahjongConfig.xml names.
// Each set has a body strip (face up, face down, and both of the alternate
// set), a face strip of two sets of 44 faces, a wild-tile marker and three
// shadow pieces.
// own hand, 40 x 60
inline constexpr const char kResMahHandBlock[] = "game.MahHandBlock";
inline constexpr const char kResMahHandFace[] = "game.MahHandFace";
inline constexpr const char kResMahHandJoker[] = "game.MahHandJoker";
inline constexpr const char kResMahHandShadowHead[] = "game.MahHandShadowHead";
inline constexpr const char kResMahHandShadowBody[] = "game.MahHandShadowBody";
inline constexpr const char kResMahHandShadowTail[] = "game.MahHandShadowTail";
// melds, discards and choice rows, 30 x 44
inline constexpr const char kResMahMeldBlock[] = "game.MahMeldBlock";
inline constexpr const char kResMahMeldFace[] = "game.MahMeldFace";
inline constexpr const char kResMahMeldJoker[] = "game.MahMeldJoker";
inline constexpr const char kResMahMeldShadowHead[] = "game.MahMeldShadowHead";
inline constexpr const char kResMahMeldShadowBody[] = "game.MahMeldShadowBody";
inline constexpr const char kResMahMeldShadowTail[] = "game.MahMeldShadowTail";
// left seat, turned, 34 x 28
inline constexpr const char kResMahLeftBlock[] = "game.MahLeftBlock";
inline constexpr const char kResMahLeftFace[] = "game.MahLeftFace";
inline constexpr const char kResMahLeftJoker[] = "game.MahLeftJoker";
inline constexpr const char kResMahLeftShadowHead[] = "game.MahLeftShadowHead";
inline constexpr const char kResMahLeftShadowBody[] = "game.MahLeftShadowBody";
inline constexpr const char kResMahLeftShadowTail[] = "game.MahLeftShadowTail";
// right seat, turned, 34 x 28
inline constexpr const char kResMahRightBlock[] = "game.MahRightBlock";
inline constexpr const char kResMahRightFace[] = "game.MahRightFace";
inline constexpr const char kResMahRightJoker[] = "game.MahRightJoker";
inline constexpr const char kResMahRightShadowHead[] = "game.MahRightShadowHead";
inline constexpr const char kResMahRightShadowBody[] = "game.MahRightShadowBody";
inline constexpr const char kResMahRightShadowTail[] = "game.MahRightShadowTail";
// top seat, 26 x 38
inline constexpr const char kResMahTopBlock[] = "game.MahTopBlock";
inline constexpr const char kResMahTopFace[] = "game.MahTopFace";
inline constexpr const char kResMahTopJoker[] = "game.MahTopJoker";
inline constexpr const char kResMahTopShadowHead[] = "game.MahTopShadowHead";
inline constexpr const char kResMahTopShadowBody[] = "game.MahTopShadowBody";
inline constexpr const char kResMahTopShadowTail[] = "game.MahTopShadowTail";
// own and top wall, 24 x 32
inline constexpr const char kResMahWallBlock[] = "game.MahWallBlock";
inline constexpr const char kResMahWallFace[] = "game.MahWallFace";
inline constexpr const char kResMahWallJoker[] = "game.MahWallJoker";
inline constexpr const char kResMahWallShadowHead[] = "game.MahWallShadowHead";
inline constexpr const char kResMahWallShadowBody[] = "game.MahWallShadowBody";
inline constexpr const char kResMahWallShadowTail[] = "game.MahWallShadowTail";
// side walls, turned, 32 x 24
inline constexpr const char kResMahWallSideBlock[] = "game.MahWallSideBlock";
inline constexpr const char kResMahWallSideFace[] = "game.MahWallSideFace";
inline constexpr const char kResMahWallSideJoker[] = "game.MahWallSideJoker";
inline constexpr const char kResMahWallSideShadowHead[] = "game.MahWallSideShadowHead";
inline constexpr const char kResMahWallSideShadowBody[] = "game.MahWallSideShadowBody";
inline constexpr const char kResMahWallSideShadowTail[] = "game.MahWallSideShadowTail";
// The shown tile's shadow, the From badge (one frame per seat) and the
// meld-choice list's skins; a tile pressed in a row clicks.
inline constexpr const char kResMahShowShadow[] = "game.MahShowShadow";
inline constexpr const char kResMahCombFrom[] = "game.MahCombFrom";
inline constexpr const char kResMahCombListBack[] = "game.MahCombListBack";
inline constexpr const char kResMahCombListSelect[] = "game.MahCombListSelect";
inline constexpr const char kResMahCombListCircle[] = "game.MahCombListCircle";
inline constexpr const char kResMahCombListClose[] = "game.MahCombListClose";
inline constexpr const char kSndMahMouseDown[] = "game.snd_mousedown";
// Card widgets (ui/controls/mahjong): the strips of card group 0 that
// CardConfig.XML names, 71 x 96 each. The surface holds one frame per card
// value (value v shows frame v - 1; frame 54 is the back); the shadow,
// selection, drag-overlay and hover-glow layers lie over it. The cards
// list's row hint is a nine-piece skin; its close button has four states.
inline constexpr const char kResCardsSurface[] = "Cards.Surface";
inline constexpr const char kResCardsShadow[] = "Cards.Shadow";
inline constexpr const char kResCardsChecked[] = "Cards.Checked";
inline constexpr const char kResCardsOverlay[] = "Cards.Overlay";
inline constexpr const char kResCardsGlow[] = "Cards.GlowBox";
inline constexpr const char kResCardsListHint[] = "Cards.CardsListHint";
inline constexpr const char kResCardsListBtnClose[] = "Cards.CardsListBtnClose";

// The table screen (the table part of the layout section "KW_GAME_VIEW" in
// FrameworkConfig.xml): the turn clock's face and its four seat pointers
// (0 left, 1 own seat, 2 right, 3 top), the seat winds (frame 0 the
// dealer's east, then south, west, north) and the round wind (east to
// north), the dice (a tumble ending on the value; the roll clatters), the
// ready, waiting-hand and piao signs (piao: 5, other, none), the plaque
// behind the base score, buttons with their captions (four frames each),
// the claim animations and the win tag.
inline constexpr const char kLayoutFile[] = "FrameworkConfig.xml";
inline constexpr const char kResMahClockBack[] = "game.MahClockBack";
inline constexpr const char kResMahAspect0[] = "game.MahAspect0";
inline constexpr const char kResMahAspect1[] = "game.MahAspect1";
inline constexpr const char kResMahAspect2[] = "game.MahAspect2";
inline constexpr const char kResMahAspect3[] = "game.MahAspect3";
inline constexpr const char kResSeatWind[] = "game.SeatWind";
inline constexpr const char kResRoundWind[] = "game.RoundWind";
inline constexpr const char* kResChips[6] = {"game.chip1", "game.chip2", "game.chip3",
                                              "game.chip4", "game.chip5", "game.chip6"};
inline constexpr std::int32_t kChipFrames = 8;
inline constexpr const char kSndChip[] = "game.snd_chip";
inline constexpr const char kResReadySign[] = "game.ReadySign";
inline constexpr const char kResWaitSign[] = "game.WaitSign";
inline constexpr const char kResGouSign[] = "game.GouSign";
inline constexpr const char kResBaseScoreBack[] = "game.BaseScoreBack";
inline constexpr const char kResBtnStart[] = "game.BtnStart";
inline constexpr const char kResBtnAgree[] = "game.BtnAgree";
inline constexpr const char kResBtnTrust[] = "game.BtnTrust";
inline constexpr const char kResBtnNotTrust[] = "game.BtnNotTrust";
inline constexpr const char kResBtnCancel[] = "game.BtnCancel";
inline constexpr const char kResBtnChow[] = "game.BtnChow";
inline constexpr const char kResBtnPung[] = "game.BtnPung";
inline constexpr const char kResBtnHu[] = "game.BtnHu";
inline constexpr const char kResBtnKong[] = "game.BtnKong";
inline constexpr const char kResBtnWait[] = "game.BtnWait";
inline constexpr const char kResBtnReplace[] = "game.BtnReplace";
inline constexpr const char kResBtnSpecfHand[] = "game.BtnSpecfHand";
inline constexpr const char kResBtnSpecfSingle[] = "game.BtnSpecfSingle";
inline constexpr const char kResBtnSpecfWall[] = "game.BtnSpecfWall";
inline constexpr const char kResBtnSpecfRequest[] = "game.BtnSpecfRequest";
inline constexpr const char kResBtnSpecfEnd[] = "game.BtnSpecfEnd";
inline constexpr const char kResBtnPiao0[] = "game.BtnPiao0";
inline constexpr const char kResBtnPiao5[] = "game.BtnPiao5";
inline constexpr const char kResBtnPiao10[] = "game.BtnPiao10";
inline constexpr const char kResAniChow[] = "game.AniChow";
inline constexpr const char kResAniPung[] = "game.AniPung";
inline constexpr const char kResAniKong[] = "game.AniKong";
inline constexpr const char kResAniWait[] = "game.AniWait";
inline constexpr const char kResAniWin[] = "game.AniWin";
inline constexpr std::int32_t kAniFrames = 8;
inline constexpr const char kResTagWin[] = "game.TagWin";

// The game area (table/game): the end panel's two backgrounds and its OK
// button, the quick-phrase menu's back and highlight (nine-piece skins) and
// its scroll bar, the side panel's tab and panel buttons, the settings
// box's buttons, the speech bubble's skin, the title bar's settings and
// screenshot buttons, the screenshot's shutter sound, and the phrase list
// with its spoken phrases (SpeakList.xml below the data folder).
inline constexpr const char kResEndPanelBack[] = "game.EndPanelBack";
inline constexpr const char kResEndPanelBackLimit[] = "game.EndPanelBackLimit";
inline constexpr const char kResEndButtonOk[] = "game.EndButtonOK";
inline constexpr const char kResMenuHintBack[] = "game.MenuHint_back";
inline constexpr const char kResMenuHintSelect[] = "game.MenuHint_select";
inline constexpr const char kResChatScrollBarMaxV[] = "game.ChatScrollBarMaxV";
inline constexpr const char kResTabUsers[] = "game.BtnTabUsers";
inline constexpr const char kResTabChat[] = "game.BtnTabChat";
inline constexpr const char kResTabHistory[] = "game.BtnTabHistory";
inline constexpr const char kResBtnEmotion[] = "game.BtnEmotion";
inline constexpr const char kResBtnSend[] = "game.BtnSend";
inline constexpr const char kResBtnReject[] = "game.BtnReject";
inline constexpr const char kResSideUp[] = "game.BtnSideUp";
inline constexpr const char kResSideDrop[] = "game.BtnSideDrop";
inline constexpr const char kResSpeakMenu[] = "game.BtnSpeakMenu";
inline constexpr const char kResBubble[] = "game.SpeakBubble";
// The trust panel: a see-through veil with a rim over the own hand's row.
inline constexpr const char kResTrustVeil[] = "game.TrustVeil";
inline constexpr const char kResBtnOk[] = "game.BtnOk";
inline constexpr const char kResBtnCancelBox[] = "game.BtnCancelBox";
inline constexpr const char kResTitleSetup[] = "game.BtnTitleSetup";
inline constexpr const char kResTitleShot[] = "game.BtnTitleShot";
inline constexpr const char kSndFlashlight[] = "game.snd_flashlight";
// The room's buttons drawn with the table's: the title bar's blog and bugle
// buttons, the game area's blog button and the change-seat button.
inline constexpr const char kResTitleBlog[] = "game.BtnTitleBlog";
inline constexpr const char kResTitleBugle[] = "game.BtnTitleBugle";
inline constexpr const char kResBtnBlog[] = "game.BtnBlog";
inline constexpr const char kResBtnChangeSeat[] = "game.BtnChangeSeat";
// The tournament over the table: the sign-up, continue, refill, leave and
// pay buttons (four frames each), the diploma's and the failure panel's
// backgrounds.
inline constexpr const char kResBtnMatchSignUp[] = "game.BtnMatchSignUp";
inline constexpr const char kResBtnMatchContinue[] = "game.BtnMatchContinue";
inline constexpr const char kResBtnMatchRefill[] = "game.BtnMatchRefill";
inline constexpr const char kResBtnMatchLeave[] = "game.BtnMatchLeave";
inline constexpr const char kResBtnMatchPay[] = "game.BtnMatchPay";
inline constexpr const char kResMatchDiplomaBack[] = "game.MatchDiplomaBack";
inline constexpr const char kResMatchFailureBack[] = "game.MatchFailureBack";
// The advertisement places' own backgrounds, shown where no page is shown:
// the title bar's strip, the right column's box, the tournament panel's
// strip and the table's centre.
inline constexpr const char kResAdTitle[] = "Framework.AdTitle";
inline constexpr const char kResAdRight[] = "Framework.AdRight";
inline constexpr const char kResAdMatch[] = "Framework.AdMatch";
inline constexpr const char kResAdCenter[] = "game.AdCenter";
inline constexpr const char kSpeakListFile[] = "SpeakList.xml";

// Controls of the table found by keyword, with the layout type each must
// have. A stem with seats 4 names the controls stem + 0 to stem + 3.
struct KeywordClass {
    const char* keyword;
    const char* type;
    int seats;
};
inline constexpr KeywordClass kTableControls[] = {
    {"KW_GAME_VIEW", "Gui", 0},        {"KW_GAME_AREA", "Gui", 0},
    {"KW_PLAYER_MAH_", "PlayerMah", 4}, {"KW_OUT_MAH_", "OutMah", 4},
    {"KW_FLOWER_", "OutMah", 4},        {"KW_WALL_MAH_", "WallMah", 4},
    {"KW_SHOWING_MAH_", "ShowingMah", 4}, {"KW_PLAYER_NAME_", "TextCtrl", 4},
    {"KW_PLAYER_READY_", "Gui", 4},     {"KW_WAIT_SIGN_", "Gui", 4},
    {"KW_MEN_FENG_", "Gui", 4},         {"GOU_SIGN_", "Gui", 4},
    {"KW_MAH_CLOCK", "MahClock", 0},    {"KW_ASPECT_", "Gui", 4},
    {"KW_LEFT_NUM", "Number", 0},       {"KW_RIGHT_NUM", "Number", 0},
    {"KW_QUAN_FENG", "Gui", 0},         {"KW_CHIP_0", "Gui", 0},
    {"KW_CHIP_1", "Gui", 0},            {"KW_BASE_SCORE", "Number", 0},
    {"KW_BASE_SCORE_BACK", "Gui", 0},   {"KW_COMB_LIST", "CombMahList", 0},
    {"KW_JOKER_MAH", "Mah", 0},         {"KW_END_PANEL", "Gui", 0},
    {"KW_TRUST_PANEL", "StyleCtrl", 0}, {"KW_BTN_TRUST", "Button", 0},
    {"KW_BTN_NOT_TRUST", "Button", 0},  {"KW_ACT_PANEL", "Gui", 0},
    {"KW_ACT_BUFFER", "Buffer", 0},
    {"KW_ACT_BTN_CANCEL", "Button", 0}, {"KW_ACT_BTN_CHOW", "Button", 0},
    {"KW_ACT_BTN_PUNG", "Button", 0},   {"KW_ACT_BTN_HU", "Button", 0},
    {"KW_ACT_BTN_KONG", "Button", 0},   {"KW_ACT_BTN_WAIT", "Button", 0},
    {"KW_ACT_BTN_REPLACE", "Button", 0}, {"KW_TO_SPECF_PANEL", "StyleCtrl", 0},
    {"KW_TO_SPECF_MAH", "OutMah", 0},   {"KW_SPECF_MAH", "HandMah", 0},
    {"KW_BTN_SPECF_HAND", "Button", 0}, {"KW_BTN_SPECF_DF", "Button", 0},
    {"KW_BTN_SPECF_WALL", "Button", 0}, {"KW_BTN_SPECF_REQ", "Button", 0},
    {"KW_BTN_SPECF_END", "Button", 0},  {"BTN_PIAO_0", "Button", 0},
    {"BTN_PIAO_5", "Button", 0},        {"BTN_PIAO_10", "Button", 0},
    {"KW_BTN_START_GAME", "Button", 0}, {"KW_BTN_AGREE", "Button", 0},
    {"ANITYPE_CHOW", "Gui", 0},         {"ANITYPE_PUNG", "Gui", 0},
    {"ANITYPE_KONG", "Gui", 0},         {"ANITYPE_WAIT", "Gui", 0},
    {"ANITYPE_MJJ", "Gui", 0},          {"TAGTYPE_MJJ", "Gui", 0},
    {"KW_MATCH_MOVING_TEXT", "MovingText", 0},
    // The game area's own controls.
    {"VariousPanel", "StyleCtrl", 0},   {"UserPanel", "Gui", 0},
    {"ChatPanel", "Gui", 0},            {"HistoryPanel", "Gui", 0},
    {"KW_CHAT_PANEL_RICH_VIEW", "RichView", 0}, {"ChatBox", "EditCtrl", 0},
    {"KW_BTN_EMOTION", "Button", 0},    {"SpeakMenu", "Button", 0},
    {"KW_CHAT_PANEL_BTN_SEND", "Button", 0}, {"BaseDi", "StyleCtrl", 0},
    {"BtnDrop", "Button", 0},           {"BtnUp", "Button", 0},
    {"BtnUserList", "Button", 0},       {"BtnChatPanel", "Button", 0},
    {"BtnHistoryPanel", "Button", 0},   {"History", "TextCtrl", 4},
    {"Score", "TextCtrl", 4},           {"AllScore", "TextCtrl", 4},
    {"NameField", "TextCtrl", 4},       {"QP_SPEAK_", "StyleCtrl", 4},
    {"SP_TEXT_", "TextCtrl", 4},        {"MSGBOX", "StyleCtrl", 0},
    {"MSGBOX2", "StyleCtrl", 0},        {"MSGBOX3", "StyleCtrl", 0},
    {"MG_OK", "Button", 0},             {"MG_CL", "Button", 0},
    {"MG_AG", "Button", 0},             {"MG_RJ", "Button", 0},
    {"MG_SURE", "Button", 0},           {"MGTEXT2", "TextCtrl", 0},
    {"MGTEXT3", "TextCtrl", 0},         {"MessageBoxSet", "StyleCtrl", 0},
    {"PushBtnSound", "PushButton", 0},  {"PushBtnAni", "PushButton", 0},
    {"PushBtnWndTop", "PushButton", 0}, {"PushBtnWndHint", "PushButton", 0},
    {"SetBtnOk", "Button", 0},          {"SetBtnCancel", "Button", 0},
    {"BaseFen", "TextCtrl", 0},         {"BaseAg", "TextCtrl", 0},
    {"BaseText", "TextCtrl", 0},        {"Cap", "StyleCtrl", 0},
    {"UserSeat", "TextCtrl", 4},        {"UserName", "TextCtrl", 4},
    {"UserScore", "TextCtrl", 4},
    {"CapTopText", "TextCtrl", 0},
};

// The emotion picker (ui/controls/EmotionSelectUI): a strip of 100 emotion
// faces 24 x 24, the 30 x 30 cell each face sits on, and the highlight that
// follows the mouse over the cells.
inline constexpr const char kResEmotionStrip[] = "Framework.EmotionStrip";
inline constexpr const char kResEmotionCell[] = "Framework.EmotionCell";
inline constexpr const char kResEmotionSelect[] = "Framework.EmotionSelect";
// The player face box: the default face, 48 x 48 (frame 0 with a face,
// frame 1 without), and face pictures "Faces/N.png" (files read by path).
inline constexpr const char kResDefaultFace[] = "Framework.DefaultFace";
inline constexpr const char kFaceFolder[] = "Faces";
// Item slots (ui/controls/uiPropCase, PropCaseEx): the slot back (normal,
// hover, pressed), the count's corner, and item icons: ids 1-3 listed as
// "Items.Icons_<id>", ids 4-6 only as files "ItemIcons/<id>.png" of the
// item icon folder.
inline constexpr const char kResItemCaseBack[] = "Framework.ItemCaseBack";
inline constexpr const char kResItemCountBack[] = "Framework.ItemCountBack";
// The prop bar's page buttons (four frames each).
inline constexpr const char kResButtonPrev[] = "Framework.ButtonPrev";
inline constexpr const char kResButtonNext[] = "Framework.ButtonNext";
inline constexpr const char kResItemIcon1[] = "Items.Icons_1";
inline constexpr const char kResItemIcon2[] = "Items.Icons_2";
inline constexpr const char kResItemIcon3[] = "Items.Icons_3";
inline constexpr const char kItemIconFolderName[] = "ItemIcons";
inline constexpr int kFirstFileItemIcon = 4;
inline constexpr int kLastFileItemIcon = 6;
// The blog editor: the background with the screenshot preview and the one
// without, the send and close buttons (four frames each), the counter's
// digit strip (twelve frames: 0-9, plus, minus) and the screenshot check
// box (unchecked, checked).
inline constexpr const char kResBlogBackLarge[] = "BlogEdit.EditBlogBack";
inline constexpr const char kResBlogBackSmall[] = "BlogEdit.EditBlogBack1";
inline constexpr const char kResBlogSend[] = "BlogEdit.ButtonSend";
inline constexpr const char kResBlogClose[] = "BlogEdit.ButtonClose";
inline constexpr const char kResBlogWordCount[] = "BlogEdit.WordCount";
inline constexpr const char kResBlogCheckBox[] = "BlogEdit.EditBlogPushButton";

// The room (framework/room): the user list's icons (sex and member level,
// game state, relation, follow), the seats' member and friend signs, the
// add-friend, emotion and send buttons.
inline constexpr const char kResIconsSexVip[] = "Icons.SexVip";
inline constexpr const char kResIconsState[] = "Icons.State";
inline constexpr const char kResIconsRel[] = "Icons.Rel";
inline constexpr const char kResIconsFollow[] = "Icons.Follow";
inline constexpr const char kResSignZuan[] = "Framework.SignZuan";
inline constexpr const char kResSignFriend[] = "Framework.SignFriend";
inline constexpr const char kResButtonAddFriend[] = "Framework.ButtonAddFriend";
inline constexpr const char kResButtonEmotion[] = "Framework.ButtonEmotion";
inline constexpr const char kResButtonSend[] = "Framework.ButtonSend";
// The room's controls in the layout section "KW_FRAMEWORK" and its popup
// sections, with the type each must have.
inline constexpr KeywordClass kRoomControls[] = {
    {"KW_USER_LIST", "ListView", 0},           {"KW_CHAT_PANEL_RICH_VIEW", "RichView", 0},
    {"KW_CHAT_PANEL_EDIT_CTRL", "EditCtrl", 0}, {"KW_CHAT_PANEL_BTN_SEND", "Button", 0},
    {"KW_CHAT_PANEL_TEXT_CHAT_TO", "TextCtrl", 0}, {"KW_BTN_EMOTION", "Button", 0},
    {"KW_PLAYER_FACE_", "PlayerFace", 4},      {"KW_MATCH_FACE_", "ZoomBack", 4},
    {"KW_SIGN_ZUAN_", "Gui", 4},               {"KW_SIGN_FRIEND_", "Gui", 4},
    {"KW_BTN_FRIEND_", "Button", 4},           {"KW_MATCH_USER_LIST", "ListView", 0},
};

inline constexpr DataName kDataNames[] = {
    {kResIconsSexVip, DataKind::kAnimation, 6, nullptr},
    {kResIconsState, DataKind::kAnimation, 6, nullptr},
    {kResIconsRel, DataKind::kAnimation, 5, nullptr},
    {kResIconsFollow, DataKind::kAnimation, 2, nullptr},
    {kResSignZuan, DataKind::kAnimation, 2, nullptr},
    {kResSignFriend, DataKind::kAnimation, 2, nullptr},
    {kResButtonAddFriend, DataKind::kAnimation, 4, nullptr},
    {kResButtonEmotion, DataKind::kAnimation, 4, nullptr},
    {kResButtonSend, DataKind::kAnimation, 4, nullptr},
    {"KW_USER_LIST", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_USER_LIST", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_FW_MENU", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_FW_EMOTION", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_FW_BLOG_EDIT", DataKind::kKeyword, 0, kLayoutFile},
    {kResButton, DataKind::kAnimation, 4, nullptr},
    {kResButtonSmall, DataKind::kAnimation, 4, nullptr},
    {kResTitleMinimize, DataKind::kAnimation, 4, nullptr},
    {kResTitleMaximize, DataKind::kAnimation, 4, nullptr},
    {kResTitleRestore, DataKind::kAnimation, 4, nullptr},
    {kResTitleClose, DataKind::kAnimation, 4, nullptr},
    {kResCheckBox, DataKind::kAnimation, 2, nullptr},
    {kResRadio, DataKind::kAnimation, 2, nullptr},
    {kResPanel, DataKind::kAnimation, 9, nullptr},
    {kResChatPage, DataKind::kAnimation, 9, nullptr},
    {kSndHover, DataKind::kEffect, 0, nullptr},
    {kSndPress, DataKind::kEffect, 0, nullptr},
    {kSndCheck, DataKind::kEffect, 0, nullptr},
    {kResScrollBarH, DataKind::kAnimation, 13, nullptr},
    {kResScrollBarV, DataKind::kAnimation, 13, nullptr},
    {kResScrollBarMaxH, DataKind::kAnimation, 13, nullptr},
    {kResScrollBarMaxV, DataKind::kAnimation, 13, nullptr},
    {kResDigits, DataKind::kAnimation, 24, nullptr},
    {kResDigitsOnLight, DataKind::kAnimation, 24, nullptr},
    {kResClockBack, DataKind::kAnimation, 1, nullptr},
    {kResClockDigits, DataKind::kAnimation, 20, nullptr},
    {kSndClockWarn, DataKind::kEffect, 0, nullptr},
    {kResListHead, DataKind::kAnimation, 9, nullptr},
    {kResListIcons, DataKind::kAnimation, 4, nullptr},
    {kResUserListHeaderL, DataKind::kAnimation, 9, nullptr},
    {kResUserListHeaderM, DataKind::kAnimation, 9, nullptr},
    {kResUserListHeaderR, DataKind::kAnimation, 9, nullptr},
    {kResMenuHighlight, DataKind::kAnimation, 9, nullptr},
    {kResMahHandBlock, DataKind::kAnimation, 4, nullptr},
    {kResMahHandFace, DataKind::kAnimation, 88, nullptr},
    {kResMahHandJoker, DataKind::kAnimation, 4, nullptr},
    {kResMahHandShadowHead, DataKind::kAnimation, 1, nullptr},
    {kResMahHandShadowBody, DataKind::kAnimation, 1, nullptr},
    {kResMahHandShadowTail, DataKind::kAnimation, 1, nullptr},
    {kResMahMeldBlock, DataKind::kAnimation, 4, nullptr},
    {kResMahMeldFace, DataKind::kAnimation, 88, nullptr},
    {kResMahMeldJoker, DataKind::kAnimation, 4, nullptr},
    {kResMahMeldShadowHead, DataKind::kAnimation, 1, nullptr},
    {kResMahMeldShadowBody, DataKind::kAnimation, 1, nullptr},
    {kResMahMeldShadowTail, DataKind::kAnimation, 1, nullptr},
    {kResMahLeftBlock, DataKind::kAnimation, 4, nullptr},
    {kResMahLeftFace, DataKind::kAnimation, 88, nullptr},
    {kResMahLeftJoker, DataKind::kAnimation, 4, nullptr},
    {kResMahLeftShadowHead, DataKind::kAnimation, 1, nullptr},
    {kResMahLeftShadowBody, DataKind::kAnimation, 1, nullptr},
    {kResMahLeftShadowTail, DataKind::kAnimation, 1, nullptr},
    {kResMahRightBlock, DataKind::kAnimation, 4, nullptr},
    {kResMahRightFace, DataKind::kAnimation, 88, nullptr},
    {kResMahRightJoker, DataKind::kAnimation, 4, nullptr},
    {kResMahRightShadowHead, DataKind::kAnimation, 1, nullptr},
    {kResMahRightShadowBody, DataKind::kAnimation, 1, nullptr},
    {kResMahRightShadowTail, DataKind::kAnimation, 1, nullptr},
    {kResMahTopBlock, DataKind::kAnimation, 4, nullptr},
    {kResMahTopFace, DataKind::kAnimation, 88, nullptr},
    {kResMahTopJoker, DataKind::kAnimation, 4, nullptr},
    {kResMahTopShadowHead, DataKind::kAnimation, 1, nullptr},
    {kResMahTopShadowBody, DataKind::kAnimation, 1, nullptr},
    {kResMahTopShadowTail, DataKind::kAnimation, 1, nullptr},
    {kResMahWallBlock, DataKind::kAnimation, 4, nullptr},
    {kResMahWallFace, DataKind::kAnimation, 88, nullptr},
    {kResMahWallJoker, DataKind::kAnimation, 4, nullptr},
    {kResMahWallShadowHead, DataKind::kAnimation, 1, nullptr},
    {kResMahWallShadowBody, DataKind::kAnimation, 1, nullptr},
    {kResMahWallShadowTail, DataKind::kAnimation, 1, nullptr},
    {kResMahWallSideBlock, DataKind::kAnimation, 4, nullptr},
    {kResMahWallSideFace, DataKind::kAnimation, 88, nullptr},
    {kResMahWallSideJoker, DataKind::kAnimation, 4, nullptr},
    {kResMahWallSideShadowHead, DataKind::kAnimation, 1, nullptr},
    {kResMahWallSideShadowBody, DataKind::kAnimation, 1, nullptr},
    {kResMahWallSideShadowTail, DataKind::kAnimation, 1, nullptr},
    {kResMahShowShadow, DataKind::kAnimation, 1, nullptr},
    {kResMahCombFrom, DataKind::kAnimation, 4, nullptr},
    {kResMahCombListBack, DataKind::kAnimation, 9, nullptr},
    {kResMahCombListSelect, DataKind::kAnimation, 1, nullptr},
    {kResMahCombListCircle, DataKind::kAnimation, 9, nullptr},
    {kResMahCombListClose, DataKind::kAnimation, 4, nullptr},
    {kSndMahMouseDown, DataKind::kEffect, 0, nullptr},
    {kResCardsSurface, DataKind::kAnimation, 55, nullptr},
    {kResCardsShadow, DataKind::kAnimation, 1, nullptr},
    {kResCardsChecked, DataKind::kAnimation, 1, nullptr},
    {kResCardsOverlay, DataKind::kAnimation, 1, nullptr},
    {kResCardsGlow, DataKind::kAnimation, 1, nullptr},
    {kResCardsListHint, DataKind::kAnimation, 9, nullptr},
    {kResCardsListBtnClose, DataKind::kAnimation, 4, nullptr},
    {kResMahClockBack, DataKind::kAnimation, 1, nullptr},
    {kResMahAspect0, DataKind::kAnimation, 1, nullptr},
    {kResMahAspect1, DataKind::kAnimation, 1, nullptr},
    {kResMahAspect2, DataKind::kAnimation, 1, nullptr},
    {kResMahAspect3, DataKind::kAnimation, 1, nullptr},
    {kResSeatWind, DataKind::kAnimation, 4, nullptr},
    {kResRoundWind, DataKind::kAnimation, 4, nullptr},
    {kResChips[0], DataKind::kAnimation, kChipFrames, nullptr},
    {kResChips[1], DataKind::kAnimation, kChipFrames, nullptr},
    {kResChips[2], DataKind::kAnimation, kChipFrames, nullptr},
    {kResChips[3], DataKind::kAnimation, kChipFrames, nullptr},
    {kResChips[4], DataKind::kAnimation, kChipFrames, nullptr},
    {kResChips[5], DataKind::kAnimation, kChipFrames, nullptr},
    {kSndChip, DataKind::kEffect, 0, nullptr},
    {kResReadySign, DataKind::kAnimation, 1, nullptr},
    {kResWaitSign, DataKind::kAnimation, 1, nullptr},
    {kResGouSign, DataKind::kAnimation, 3, nullptr},
    {kResBaseScoreBack, DataKind::kAnimation, 1, nullptr},
    {kResBtnStart, DataKind::kAnimation, 4, nullptr},
    {kResBtnAgree, DataKind::kAnimation, 4, nullptr},
    {kResBtnTrust, DataKind::kAnimation, 4, nullptr},
    {kResBtnNotTrust, DataKind::kAnimation, 4, nullptr},
    {kResBtnCancel, DataKind::kAnimation, 4, nullptr},
    {kResBtnChow, DataKind::kAnimation, 4, nullptr},
    {kResBtnPung, DataKind::kAnimation, 4, nullptr},
    {kResBtnHu, DataKind::kAnimation, 4, nullptr},
    {kResBtnKong, DataKind::kAnimation, 4, nullptr},
    {kResBtnWait, DataKind::kAnimation, 4, nullptr},
    {kResBtnReplace, DataKind::kAnimation, 4, nullptr},
    {kResBtnSpecfHand, DataKind::kAnimation, 4, nullptr},
    {kResBtnSpecfSingle, DataKind::kAnimation, 4, nullptr},
    {kResBtnSpecfWall, DataKind::kAnimation, 4, nullptr},
    {kResBtnSpecfRequest, DataKind::kAnimation, 4, nullptr},
    {kResBtnSpecfEnd, DataKind::kAnimation, 4, nullptr},
    {kResBtnPiao0, DataKind::kAnimation, 4, nullptr},
    {kResBtnPiao5, DataKind::kAnimation, 4, nullptr},
    {kResBtnPiao10, DataKind::kAnimation, 4, nullptr},
    {kResAniChow, DataKind::kAnimation, kAniFrames, nullptr},
    {kResAniPung, DataKind::kAnimation, kAniFrames, nullptr},
    {kResAniKong, DataKind::kAnimation, kAniFrames, nullptr},
    {kResAniWait, DataKind::kAnimation, kAniFrames, nullptr},
    {kResAniWin, DataKind::kAnimation, kAniFrames, nullptr},
    {kResTagWin, DataKind::kAnimation, 1, nullptr},
    {"KW_GAME_VIEW", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MAH_CLOCK", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PLAYER_MAH_1", DataKind::kKeyword, 0, kLayoutFile},
    // The framework's outer frame: the section, the game view's place and
    // the title bar the framework maximises, restores and closes through.
    {"KW_FRAMEWORK", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_GAME_AREA", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_TITLE_BAR", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_TITLE_BAR_BTN_MINIMIZE", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_TITLE_BAR_BTN_MAXIMIZE", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_TITLE_BAR_BTN_RESTORE", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_TITLE_BAR_BTN_CLOSE", DataKind::kKeyword, 0, kLayoutFile},
    // The prop bar, the prop window and tip, and the tournament panel.
    {"KW_PROP_BAR", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_VIEW", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_CASE_0", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_VIEW_BTN_MORE", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_FW_PROP", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_PANEL", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_PUSH_BUTTON", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_FORM_VIEW_FORM", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_PANEL_BTN_CLOSE", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_FW_PROP_TIP", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_TIP_NAME", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_TIP_DESCP", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_TIP_HINT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_TIP_AWARD", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_TIP_PRICE", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_TIP_VIP_PRICE", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_MOVING_TEXT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_INFO", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_RANK", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_PLAYER_COUNT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_TURN_BTN_HAIXUAN", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_TURN_BTN_FUSAI", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_TURN_BTN_JUESAI", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_TURN_NAME_TEXT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_TURN_COUNT_TEXT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_OUT_NAME_TEXT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_OUT_RULE_TEXT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_TIME", DataKind::kKeyword, 0, kLayoutFile},
    {kResEmotionStrip, DataKind::kAnimation, 100, nullptr},
    {kResEmotionCell, DataKind::kAnimation, 1, nullptr},
    {kResEmotionSelect, DataKind::kAnimation, 1, nullptr},
    {kResDefaultFace, DataKind::kAnimation, 2, nullptr},
    {kResItemCaseBack, DataKind::kAnimation, 3, nullptr},
    {kResItemCountBack, DataKind::kAnimation, 1, nullptr},
    {kResItemIcon1, DataKind::kTexture, 0, nullptr},
    {kResItemIcon2, DataKind::kTexture, 0, nullptr},
    {kResItemIcon3, DataKind::kTexture, 0, nullptr},
    {kResBlogBackLarge, DataKind::kAnimation, 1, nullptr},
    {kResBlogBackSmall, DataKind::kAnimation, 1, nullptr},
    {kResBlogSend, DataKind::kAnimation, 4, nullptr},
    {kResBlogClose, DataKind::kAnimation, 4, nullptr},
    {kResBlogWordCount, DataKind::kAnimation, 12, nullptr},
    {kResBlogCheckBox, DataKind::kAnimation, 2, nullptr},
    {kResEndPanelBack, DataKind::kAnimation, 1, nullptr},
    {kResEndPanelBackLimit, DataKind::kAnimation, 1, nullptr},
    {kResEndButtonOk, DataKind::kAnimation, 4, nullptr},
    {kResMenuHintBack, DataKind::kAnimation, 9, nullptr},
    {kResMenuHintSelect, DataKind::kAnimation, 9, nullptr},
    {kResTrustVeil, DataKind::kAnimation, 9, nullptr},
    {kResChatScrollBarMaxV, DataKind::kAnimation, 13, nullptr},
    {kResTabUsers, DataKind::kAnimation, 4, nullptr},
    {kResTabChat, DataKind::kAnimation, 4, nullptr},
    {kResTabHistory, DataKind::kAnimation, 4, nullptr},
    {kResBtnEmotion, DataKind::kAnimation, 4, nullptr},
    {kResBtnSend, DataKind::kAnimation, 4, nullptr},
    {kResBtnReject, DataKind::kAnimation, 4, nullptr},
    {kResSideUp, DataKind::kAnimation, 4, nullptr},
    {kResSideDrop, DataKind::kAnimation, 4, nullptr},
    {kResSpeakMenu, DataKind::kAnimation, 4, nullptr},
    {kResBubble, DataKind::kAnimation, 9, nullptr},
    {kResBtnOk, DataKind::kAnimation, 4, nullptr},
    {kResBtnCancelBox, DataKind::kAnimation, 4, nullptr},
    {kResTitleSetup, DataKind::kAnimation, 4, nullptr},
    {kResTitleShot, DataKind::kAnimation, 4, nullptr},
    {kSndFlashlight, DataKind::kEffect, 0, nullptr},
    {"TitleBarBtnSetup", DataKind::kKeyword, 0, kLayoutFile},
    {"TitleBarBtnShot", DataKind::kKeyword, 0, kLayoutFile},
    {kResTitleBlog, DataKind::kAnimation, 4, nullptr},
    {kResTitleBugle, DataKind::kAnimation, 4, nullptr},
    {kResBtnBlog, DataKind::kAnimation, 4, nullptr},
    {kResBtnChangeSeat, DataKind::kAnimation, 4, nullptr},
    {kResBtnMatchSignUp, DataKind::kAnimation, 4, nullptr},
    {kResBtnMatchContinue, DataKind::kAnimation, 4, nullptr},
    {kResBtnMatchRefill, DataKind::kAnimation, 4, nullptr},
    {kResBtnMatchLeave, DataKind::kAnimation, 4, nullptr},
    {kResBtnMatchPay, DataKind::kAnimation, 4, nullptr},
    {kResMatchDiplomaBack, DataKind::kAnimation, 1, nullptr},
    {kResMatchFailureBack, DataKind::kAnimation, 1, nullptr},
    {kResAdTitle, DataKind::kAnimation, 1, nullptr},
    {kResAdRight, DataKind::kAnimation, 1, nullptr},
    {kResAdMatch, DataKind::kAnimation, 1, nullptr},
    {kResAdCenter, DataKind::kAnimation, 1, nullptr},
    {kResButtonPrev, DataKind::kAnimation, 4, nullptr},
    {kResButtonNext, DataKind::kAnimation, 4, nullptr},
    // The title bar's blog and bugle buttons and the game area's blog button; the start and change-seat row.
    {"KW_TITLE_BAR_BTN_BLOG_EDIT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_GAME_AREA_BTN_BLOG_EDIT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_BTN_BUGLE", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_BTN_CHANGE_SEAT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_BUFFER_ENTER_BTNS", DataKind::kKeyword, 0, kLayoutFile},
    // The advertisement places.
    {"KW_TITLE_BAR_AD", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_RIGHT_BAR_AD", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_GAME_CENTER_AD", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_AD", DataKind::kKeyword, 0, kLayoutFile},
    // The tournament: sign-up, the panel's further texts, the hint box with its parts, the rest clock and buttons, the diploma and the failure panel.
    {"KW_BTN_MATCH_SIGN_UP", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_INFO1", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_INFO2", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_TURN_COUNT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_PROM_COUNT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_SCORE_COUNT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_NORMAL", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_NORMAL_TEXT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MESSAGE_BOX_OK", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MESSAGE_BOX_CANCEL", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MESSAGE_BOX_CLOSE", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MESSAGE_BOX_OUTTEXT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_REST_TIME", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_BTN_JI_XU", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_BTN_BU_CHONG", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_BTN_LI_KAI", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_BTN_CHONG_ZHI", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_DIPLOMA", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_DIPLOMA_NICKNAME", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_DIPLOMA_MATCHNAME", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_DIPLOMA_RANK", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_DIPLOMA_PRIZE_0", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_DIPLOMA_PRIZE_1", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_DIPLOMA_PRIZE_2", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_DIPLOMA_YEAR", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_DIPLOMA_MONTH", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_DIPLOMA_DAY", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_FAILURE", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_FAILURE_RANK", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_FAILURE_PRIZE_0", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_FAILURE_PRIZE_1", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_MATCH_FAILURE_PRIZE_2", DataKind::kKeyword, 0, kLayoutFile},
    // The settlement's friend signs and add-friend buttons, one per view seat.
    {"KW_SIGN_END_FRIEND_0", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_BTN_END_FRIEND_0", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_SIGN_END_FRIEND_1", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_BTN_END_FRIEND_1", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_SIGN_END_FRIEND_2", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_BTN_END_FRIEND_2", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_SIGN_END_FRIEND_3", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_BTN_END_FRIEND_3", DataKind::kKeyword, 0, kLayoutFile},
    // Parts the binders look up inside their control: the face's picture and card, the prop case's icon and count, the prop bar's page buttons, the prop form's parts, the list view's bars, the menu, the emotion picker and the tip's text.
    {"KW_PF_DEFFACE", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PF_FACE", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PF_INFO", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PF_TEXT_NAME", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PF_TEXT_SCORE", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PF_TEXT_RANK", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PF_TEXT_BLOG", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_CASE_IMG", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_CASE_CNT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_CASE_CNT_IMG", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_VIEW_BTN_PREV", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_VIEW_BTN_NEXT", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_PROP_FORM_VIEW", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_FORM_VIEW_CROP", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_FORM_VIEW_SCROLL_BAR_H", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_FORM_VIEW_SCROLL_BAR_V", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_LIST_VIEW_SCROLLH", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_LIST_VIEW_SCROLLV", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_FWMENU", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_EMOTION", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_FW_TIP", DataKind::kKeyword, 0, kLayoutFile},
    {"KW_TIP_TEXT", DataKind::kKeyword, 0, kLayoutFile},
};

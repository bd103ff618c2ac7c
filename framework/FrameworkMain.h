#pragma once
// The client's whole run once the game's entry has handed over its
// callbacks: the network library, the layout ini, the engine, the main
// window with the framework GUI, the message loop and the tear-down in
// reverse order.
class GameCallbacks;
class IIniFile;
class uiGameFramework;

// What FrameworkMain answers.
inline constexpr int kRunFinished = 0;     // the window opened and the loop ran to its end
inline constexpr int kStartFailed = 1;     // the start failed after its log line
inline constexpr int kNoNetworkLibrary = -1;

int FrameworkMain(void* instance, GameCallbacks* callbacks);

// The layout ini: the game's text or file, else "Layout.ini" from disk;
// null when no ini object can be made. The caller releases it.
IIniFile* LoadLayoutIni(GameCallbacks* callbacks);

// 0 when a framework GUI exists, else non-zero; stores the framework GUI
// (or null) through the out pointer in both cases.
int GetFramework(uiGameFramework** out);

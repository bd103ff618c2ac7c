#pragma once
// What the "chat" scene shows, for its test: where the chat panel is, the
// line that carries a <script>, and the last line's colour and picture.
#include "engine/graphics/Color32.h"
#include "engine/graphics/Rect.h"
#include "framework/browser/ChatColours.h"

inline constexpr Rect kChatRect = {10, 10, 350, 230};  // the panel; the view is inset by 4
inline constexpr Color32 kChatPanelColour = chat_colours::kChatPageColour;
inline constexpr int kChatLines = 30;
inline constexpr int kChatScriptLine = 27;
inline constexpr const char kChatScriptText[] = "<script>alert('hi')</script>";
inline constexpr Color32 kChatLastColour = 0xFF60C0FFu;
inline constexpr int kChatLastPicture = 5;

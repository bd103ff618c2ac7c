// The user list's icons, 16 x 16 frames: "Icons.SexVip" (female with no,
// one and two member stars, then the same for male), "Icons.State" (no game,
// four game states, away from the table), "Icons.Rel" (none, friend, two
// further relations, blacklisted) and "Icons.Follow" (not followed,
// followed); the seats' signs ("Framework.SignZuan": member, senior member;
// "Framework.SignFriend": friend, blacklisted) and the room's small buttons
// (add friend, emotion picker, send).
#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/ButtonFace.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"
#include "ui/controls/DataNames.h"

namespace {

constexpr int32_t kIcon = 16;

void Star(Canvas& c, int32_t x, int32_t y, Color32 colour)
{
    c.Fill(x + 1, y, 1, 3, colour);
    c.Fill(x, y + 1, 3, 1, colour);
}

void Heart(Canvas& c, int32_t left, Color32 colour)
{
    c.Disc(left + 5.5, 6.0, 3.0, colour);
    c.Disc(left + 10.5, 6.0, 3.0, colour);
    for (int32_t y = 6; y < 14; ++y) {
        const int32_t half = 13 - y;
        c.Fill(left + 8 - half, y, 2 * half, 1, colour);
    }
}

bool DrawSexVip(DataSet& data)
{
    Canvas c(6 * kIcon, kIcon);
    for (int32_t frame = 0; frame < 6; ++frame) {
        const int32_t left = frame * kIcon;
        // Frames 0-2 are for players the game calls female, 3-5 for the rest.
        const bool female = frame < 3;
        const Color32 body = female ? 0xFFE070A8 : 0xFF4A8CE0;
        c.Disc(left + 7.5, 5.0, 3.5, body);           // head
        c.RoundRect(left + 3, 9, 9, 7, 3, body, body);  // shoulders
        for (int32_t star = 0; star < frame % 3; ++star)
            Star(c, left + 12, 1 + star * 5, 0xFFF0C020);
    }
    return data.AddStrip(kResIconsSexVip, c, 6);
}

bool DrawState(DataSet& data)
{
    static const Color32 kStates[6] = {0, 0xFF4CC04C, 0xFFE0C030, 0xFFE08030, 0xFFD04040, 0xFF909090};
    Canvas c(6 * kIcon, kIcon);
    for (int32_t frame = 1; frame < 6; ++frame) {
        c.Disc(frame * kIcon + 7.5, 7.5, 5.5, 0xFF302010);
        c.Disc(frame * kIcon + 7.5, 7.5, 4.5, kStates[frame]);
    }
    return data.AddStrip(kResIconsState, c, 6);
}

bool DrawRelation(DataSet& data)
{
    Canvas c(5 * kIcon, kIcon);
    Heart(c, 1 * kIcon, 0xFFE04050);
    Heart(c, 2 * kIcon, 0xFFE0A0B0);
    // Blacklisted: a dark cross.
    for (int32_t i = 3; i < 13; ++i) {
        c.Fill(3 * kIcon + i, i, 2, 1, 0xFF202020);
        c.Fill(3 * kIcon + 15 - i, i, 2, 1, 0xFF202020);
    }
    Heart(c, 4 * kIcon, 0xFF909090);
    return data.AddStrip(kResIconsRel, c, 5);
}

bool DrawFollow(DataSet& data)
{
    Canvas c(2 * kIcon, kIcon);
    c.Disc(kIcon + 7.5, 7.5, 6.0, 0xFFF0C020);
    c.Disc(kIcon + 7.5, 7.5, 3.0, 0xFFFFF0A0);
    return data.AddStrip(kResIconsFollow, c, 2);
}

bool DrawSigns(DataSet& data)
{
    Canvas zuan(2 * 14, 12);
    for (int32_t frame = 0; frame < 2; ++frame) {
        const Color32 gem = frame == 0 ? 0xFF50A0F0 : 0xFFF0C020;
        for (int32_t y = 0; y < 12; ++y) {
            const int32_t half = y < 4 ? 2 + y * 5 / 4 : 7 - (y - 4) * 7 / 8;
            zuan.Fill(frame * 14 + 7 - half, y, 2 * half, 1, gem);
        }
    }
    Canvas sign(2 * 12, 12);
    sign.Disc(3.5, 4.0, 2.5, 0xFFE04050);
    sign.Disc(7.5, 4.0, 2.5, 0xFFE04050);
    for (int32_t y = 4; y < 11; ++y)
        sign.Fill(6 - (10 - y), y, 2 * (10 - y), 1, 0xFFE04050);
    for (int32_t i = 1; i < 11; ++i) {
        sign.Fill(12 + i, i, 1, 1, 0xFF202020);
        sign.Fill(12 + 11 - i, i, 1, 1, 0xFF202020);
    }
    return data.AddStrip(kResSignZuan, zuan, 2) && data.AddStrip(kResSignFriend, sign, 2);
}

// Four button states (normal, hover, pressed, disabled) of one size with a
// mark drawn on each.
template <class Mark>
bool DrawSmallButton(DataSet& data, const char* name, int32_t w, int32_t h, Mark&& mark)
{
    Canvas c(4 * w, h);
    for (int state = 0; state < 4; ++state) {
        DrawButtonFace(c, state * w, w, h, state);
        mark(c, state * w);
    }
    return data.AddStrip(name, c, 4);
}

bool DrawRoomButtons(DataSet& data)
{
    const TextStyle label{nullptr, 14, false, 0xFFF6ECD2};
    return DrawSmallButton(data, kResButtonAddFriend, 28, 12,
                           [](Canvas& c, int32_t left) {
                               c.Fill(left + 10, 5, 8, 2, 0xFFF6ECD2);
                               c.Fill(left + 13, 2, 2, 8, 0xFFF6ECD2);
                           }) &&
           DrawSmallButton(data, kResButtonEmotion, 24, 22,
                           [](Canvas& c, int32_t left) {
                               c.Disc(left + 11.5, 10.5, 7.0, 0xFFF0C020);
                               c.Fill(left + 8, 8, 2, 2, 0xFF302010);
                               c.Fill(left + 14, 8, 2, 2, 0xFF302010);
                               c.Fill(left + 8, 13, 8, 1, 0xFF302010);
                           }) &&
           DrawSmallButton(data, kResButtonSend, 44, 22,
                           [&](Canvas& c, int32_t left) { c.DrawString(left + 8, 3, "发送", label); });
}

} // namespace

bool DrawUserIconArt(DataSet& data)
{
    return DrawSexVip(data) && DrawState(data) && DrawRelation(data) && DrawFollow(data) && DrawSigns(data) &&
           DrawRoomButtons(data);
}

/*
 * Turns one line of text into a WinRequest, field by field, and stops at the first bad field with
 * a reason in why. The hand, the tiles of a meld and the winning tile all go through the same hex
 * reader, which also checks each code against the game's tile set. The request is filled in as
 * parsing goes on, so after a failure it may hold part of the line.
 */
#include "tools/fan_score/WinRequest.h"

#include <sstream>
#include <vector>

namespace {

constexpr size_t kMaxHandTiles = 14;
constexpr size_t kMaxMelds = 4;

// The high four bits give the kind and the low four the rank: 0x39 passes as kind 3, rank 9, while
// 0x45 fails because kind 4 ends at rank 4.
bool IsGameTile(unsigned code)
{
    const unsigned kind = code >> 4, rank = code & 15;
    if (kind >= 1 && kind <= 3)
        return rank >= 1 && rank <= 9;
    if (kind == 4)
        return rank >= 1 && rank <= 4;
    return kind == 5 && rank >= 1 && rank <= 3;
}

// The limit counts tiles, not characters. Empty text succeeds with an empty list, which is what
// lets a meld leave its claimed field blank.
bool ParseTiles(const std::string& text, TileList* out, size_t limit)
{
    out->clear();
    if (text.size() % 2 != 0 || text.size() / 2 > limit)
        return false;
    for (size_t at = 0; at < text.size(); at += 2) {
        unsigned code = 0;
        for (size_t i = at; i < at + 2; ++i) {
            const char c = text[i];
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0)
                return false;
            code = code * 16 + static_cast<unsigned>(digit);
        }
        if (!IsGameTile(code))
            return false;
        out->push_back(static_cast<MahTile>(code));
    }
    return true;
}

std::vector<std::string> Split(const std::string& text, char at)
{
    std::vector<std::string> out;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, at))
        out.push_back(piece);
    // getline gives no piece after a closing separator, so without this a meld list ending in ','
    // would pass; the empty piece added here makes ParseMeld reject it.
    if (!text.empty() && text.back() == at)
        out.emplace_back();
    return out;
}

bool ParseMeld(const std::string& text, MahMeld* meld)
{
    const std::vector<std::string> parts = Split(text, ':');
    if (parts.size() != 4 || parts[0].size() != 1 || parts[0][0] < '1' || parts[0][0] > '5')
        return false;
    meld->type = static_cast<std::uint8_t>(parts[0][0] - '0');
    // The limit of 4 in the call below is only an upper bound; the exact count, 3 or 4 by type, is
    // compared after it.
    const size_t size = meld->type == MeldChow || meld->type == MeldPung ? 3 : 4;
    if (!ParseTiles(parts[1], &meld->tiles, 4) || meld->tiles.size() != size ||
        !ParseTiles(parts[2], &meld->claimed, 1))
        return false;
    meld->faces = meld->tiles;
    if (parts[3] == "-1") {
        meld->sourceSeat = -1;
        return true;
    }
    if (parts[3].size() != 1 || parts[3][0] < '0' || parts[3][0] > '3')
        return false;
    meld->sourceSeat = static_cast<std::int16_t>(parts[3][0] - '0');
    return true;
}

}  // namespace

bool ParseWinRequest(const std::string& line, WinRequest* request, std::string* why)
{
    *request = WinRequest{};
    std::istringstream in(line);
    std::string hand, melds, way, tile, extra;
    if (!(in >> hand >> melds >> way >> tile) || (in >> extra)) {
        *why = "expected HAND MELDS WAY TILE";
        return false;
    }
    if (!ParseTiles(hand, &request->hand, kMaxHandTiles - 1)) {
        *why = "bad hand " + hand;
        return false;
    }
    if (melds != "-") {
        const std::vector<std::string> pieces = Split(melds, ',');
        if (pieces.size() > kMaxMelds) {
            *why = "more than four melds";
            return false;
        }
        for (const std::string& piece : pieces) {
            MahMeld meld;
            if (!ParseMeld(piece, &meld)) {
                *why = "bad meld " + piece;
                return false;
            }
            request->melds.push_back(meld);
        }
    }
    // A kong counts as three here although it holds four tiles, because its replacement draw makes
    // up the difference: one kong with 10 concealed tiles gives 10 + 3 = 13.
    if (request->hand.size() + 3 * request->melds.size() != kMaxHandTiles - 1) {
        *why = "the hand and its melds do not hold 13 tiles";
        return false;
    }
    if (way == "self") {
        request->way = WinWay::kSelfDrawn;
    } else if (way == "kong") {
        request->way = WinWay::kKongDraw;
    } else if (way == "discard") {
        request->way = WinWay::kDiscard;
    } else {
        *why = "bad way " + way;
        return false;
    }
    TileList winning;
    if (!ParseTiles(tile, &winning, 1) || winning.size() != 1) {
        *why = "bad tile " + tile;
        return false;
    }
    request->tile = winning[0];
    return true;
}

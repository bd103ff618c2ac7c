/*
 * Follows the table's game messages for one seat and answers the offers made to it. OnGameStream
 * decodes each message and updates the hand, the drawn tile, the meld count and the turn flag. An
 * offer for the own seat goes to OnOffer, which copies that state, asks the policy for an answer
 * and sends it. The state messages must therefore arrive before the offer that depends on them.
 */
#include "tests/e2e/PlayBot.h"

#include <algorithm>
#include <cstring>

#include "framework/protocol/GameStreamRecord.h"
#include "table/client/GameMessageCodec.h"
#include "table/client/GameMessageType.h"

namespace e2e_test {

namespace {

constexpr auto kFromServer = GameWireDirection::ServerToClient;

int64_t ReadI64(const uint8_t* p)
{
    // Little-endian, gathered unsigned so that no shift touches a sign bit: FE followed by seven
    // FF bytes gives -2.
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | p[i];
    return static_cast<int64_t>(v);
}

int32_t ReadI32(const uint8_t* p) { return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24); }

void RemoveOne(Tiles& tiles, uint8_t tile)
{
    // Takes out a single copy, so duplicates stay; a tile that is not held changes nothing.
    const auto at = std::find(tiles.begin(), tiles.end(), tile);
    if (at != tiles.end())
        tiles.erase(at);
}

}  // namespace

PlayBot::PlayBot(FrameworkClient& client) : client_(client)
{
    for (int kind = 1; kind <= 5; ++kind)
        engine_.AddStandardKindTiles(kind);
    policy_ = [](const PlayBot& bot, const Offer& offer) { return bot.Greedy(offer); };
}

bool PlayBot::WinsByClientRules(const Tiles& concealed, size_t melds) const
{
    TileCountArray counts{};
    for (uint8_t t : concealed)
        ++counts[t];
    // Seven pairs needs the whole hand concealed, so one laid meld rules it out.
    return engine_.IsWinShape(counts, 0) || (melds == 0 && engine_.IsSevenPairs(counts, 0));
}

void PlayBot::Send(uint16_t id, const std::vector<uint8_t>& body)
{
    GameStreamRecord record{};
    record.subId = id;
    record.size = static_cast<uint16_t>(body.size());
    std::memcpy(record.data, body.data(), body.size());
    client_.SendGameStream(record);
    ++sentCounts[id];
}

PlayBot::Answer PlayBot::Greedy(const Offer& offer) const
{
    // The order of these tests is the priority when several bits are set: mask 18 on the own turn
    // sends the win, not the discard.
    if (offer.mask & 16)
        return {541, {kSeat}};
    // After a claim drawn is 0, so the last tile of the hand goes instead; the hand must not be
    // empty then.
    if (offer.ownTurn && (offer.mask & 2))
        return {539, {kSeat, drawn != 0 ? drawn : offer.hand.back()}};
    const uint8_t t = offer.discard;
    const auto meld = [&](uint8_t type, Tiles tiles) {
        std::vector<uint8_t> body = {kSeat, type, 0xFF, static_cast<uint8_t>(tiles.size())};
        body.insert(body.end(), tiles.begin(), tiles.end());
        body.insert(body.end(), {1, t});
        return Answer{543, body};
    };
    if (offer.mask & 32)
        return meld(3, {t, t, t, t});
    if (offer.mask & 8)
        return meld(2, {t, t, t});
    if (offer.mask & 4) {
        const auto held = [&](int d) { return std::count(offer.hand.begin(), offer.hand.end(), t + d) > 0; };
        // low is the offset of the chow's lowest tile from the discard, which itself need not be
        // held. For 0x13 with 0x14 and 0x15 in hand, -2 and -1 fail and 0 gives 13 14 15. The high
        // nibbles must match too: 0x11 with low -2 starts at 0x0F, which passes both nibble range
        // tests.
        for (int low = -2; low <= 0; ++low) {
            if (((t + low) & 15) >= 1 && ((t + low + 2) & 15) <= 9 && ((t + low) >> 4) == (t >> 4) &&
                (low == 0 || held(low)) && (low == -1 || held(low + 1)) && (low == -2 || held(low + 2)))
                return meld(1, {uint8_t(t + low), uint8_t(t + low + 1), uint8_t(t + low + 2)});
        }
    }
    if (offer.mask & 1)
        return {540, {kSeat}};
    return {};
}

void PlayBot::OnOffer(uint32_t mask)
{
    // Recorded even when the mask is 0, so a withdrawn offer can be seen in offers right after the
    // one it ends.
    Offer offer{mask, hand, meldCount, lastDiscard, ownTurn_};
    offers.push_back(offer);
    if (mask == 0)
        return;
    const Answer answer = policy_(*this, offer);
    if (answer.id != 0)
        Send(answer.id, answer.body);
}

int PlayBot::OnEnterButtons(uint8_t flags)
{
    // Only before the first 0x201; later requests are sent once a hand's score records are in.
    if ((flags & 1) != 0 && std::find(received.begin(), received.end(), 0x201) == received.end())
        Send(8, firstStartRequest);
    return 0;
}

int PlayBot::OnGameStream(uint16_t subId, const uint8_t* data, uint16_t size)
{
    received.push_back(subId);
    const std::span<const uint8_t> body(data, size);
    // A refused message is noted in failures and leaves the hand state as it was.
    const auto decode = [&](auto& record) {
        const GameWireResult r = DecodeGameRecord(kFromServer, subId, body, record);
        if (!r)
            failures.push_back(std::to_string(subId) + ": " + GameWireErrorText(r.error));
        return static_cast<bool>(r);
    };
    switch (subId) {
    case 0x201:
        hand.clear();
        meldCount = 0;
        drawn = 0;
        ownTurn_ = false;
        break;
    case 0x214: {
        GameDiceRecord r{};
        if (decode(r))
            Send(521, {10, kSeat});
        break;
    }
    case 0x215:
        Send(521, {10, kSeat});
        break;
    case 0x220: {
        GameRoundInfoRecord r{};
        if (decode(r))
            dealer_ = r.dealerSeatRaw;
        break;
    }
    case 0x216: {
        GameSeatHandRecord r{};
        // Only the first own hand after 0x201 cleared it is taken; a later one would overwrite the
        // tracked tiles.
        if (decode(r) && r.seat == kSeat && hand.empty()) {
            const auto tiles = r.hand.View();
            hand.assign(tiles.begin(), tiles.end());
            drawn = r.hasDrawn ? r.drawnTile : 0;
            if (drawn != 0) {
                hand.push_back(drawn);
                ownTurn_ = true;
            }
        }
        break;
    }
    case 0x21a: {
        GameSeatTileRecord r{};
        if (decode(r) && r.seat == kSeat) {
            hand.push_back(r.tile);
            drawn = r.tile;
            ownTurn_ = true;
        }
        break;
    }
    case 0x21b: {
        GameSeatTileRecord r{};
        if (decode(r)) {
            lastDiscard = r.tile;
            if (r.seat == kSeat) {
                RemoveOne(hand, r.tile);
                drawn = 0;
                ownTurn_ = false;
            }
        }
        break;
    }
    case 0x21f: {
        GameSeatMeldRecord r{};
        if (decode(r) && r.seat == kSeat) {
            Tiles taken(r.meld.tiles.View().begin(), r.meld.tiles.View().end());
            // The claimed tile was never in the hand: a claimed pung takes two tiles from it, not
            // three. Type 5 tries all four, but the three already laid are gone, so just the
            // fourth is removed.
            if (r.meld.claimed.count != 0 && r.meld.type != 5)
                RemoveOne(taken, r.meld.claimed.bytes[0]);
            for (uint8_t t : taken)
                RemoveOne(hand, t);
            // Type 5 grows a pung that was counted when it was laid.
            if (r.meld.type != 5)
                ++meldCount;
            drawn = 0;
            ownTurn_ = true;
        }
        break;
    }
    case 0x206: {
        GameOfferActionsRecord r{};
        if (decode(r) && r.seat == kSeat)
            OnOffer(r.actions);
        break;
    }
    case 1026:
        if (size >= 6 + 4 * 12) {
            HandEnd end;
            end.kind = data[1 + data[0]];
            end.seatA = static_cast<uint16_t>(data[2 + data[0]] | data[3 + data[0]] << 8);
            // Twelve bytes for each seat, an 8-byte score and then a 4-byte value; data[0] shifts
            // the start, which is byte 6 when it is 0.
            const uint8_t* p = data + 6 + data[0];
            for (int s = 0; s < 4; ++s, p += 12) {
                end.scores[s] = ReadI64(p);
                end.values[s] = ReadI32(p + 8);
            }
            end.dealer = dealer_;
            ends.push_back(end);
        }
        break;
    case 1036:
        // 66 is the 2-byte seat plus four 16-byte entries; seat 3's total fills bytes 58 to 65.
        if (size >= 66 && !ends.empty()) {
            HandEnd& end = ends.back();
            const int seat = data[0] | data[1] << 8;
            if (seat >= 0 && seat < 4)
                end.totals[seat] = ReadI64(data + 2 + 16 * seat + 8);
            // The end panel is read: ask for the next hand.
            if (++end.scoreRecords == 4 && askForNextHand)
                Send(8, startRequest);
        }
        break;
    default:
        break;
    }
    return 1;
}

}  // namespace e2e_test

#pragma once
// The game area's own messages of the game stream (the view messages) and
// their records. Readers fill zeroed records with the byte streams and throw
// (biosexception, agproexception) on short bodies and over-long texts.

#include <array>
#include <cstddef>
#include <cstdint>

class InputStream;
class OutputStream;

enum ViewMessageType : uint16_t {
    kViewFlash = 0x206,          // the offered actions, read a second time
    kViewRoundResult = 1026,
    kViewBaseScore = 1029,
    kViewTableMode = 1030,
    kViewQuickPhrase = 1031,
    kViewSeatDraw = 1032,
    kViewDeclareFirst = 1033,
    kViewDeclareSecond = 1034,
    kViewSeatSign = 1035,
    kViewSeatScores = 1036,
    kViewShowHandRequest = 1038,
    kViewShowHandAnswer = 1039,
};

inline constexpr int kViewSeats = 4;

// 1026: how a hand ended and the score changes of the four seats.
struct RoundResultRecord {
    char text[64] = {};        // kind 0: the name of the player who ran away
    uint8_t kind = 0;          // 0 ran away, 1-3 won, 5 drawn
    uint16_t seatA = 0;        // kind 0: that player's seat
    uint16_t liable = 0;       // outside 0-3 when nobody is liable
    std::array<int64_t, kViewSeats> scores{};
    std::array<int32_t, kViewSeats> values{};   // above 0: the seat gains
};
void ReadRoundResult(InputStream& in, RoundResultRecord& out);

// 1029.
struct BaseScoreRecord {
    int32_t baseScore = 0;
    int32_t multiplier = 0;
    uint16_t kind = 0;
};
inline constexpr size_t kBaseScoreSize = 10;

// 1031, sent and received as 12 bytes.
struct QuickPhraseRecord {
    int32_t phraseId = 0;
    int32_t male = 0;
    int32_t seat = 0;
};
static_assert(sizeof(QuickPhraseRecord) == 12);

// 1036: the hand and total score of each seat.
struct SeatScoresRecord {
    uint16_t seat = 0;
    std::array<int64_t, kViewSeats> round{};
    std::array<int64_t, kViewSeats> total{};
};
inline constexpr size_t kSeatScoresSize = 66;
void ReadSeatScores(InputStream& in, SeatScoresRecord& out);

// 1038: a player asks to see the hands.
struct ShowHandRequestRecord {
    uint16_t value = 0;
    char name[32] = {};        // at most 31 bytes
    uint32_t idFirst = 0;
    uint32_t idSecond = 0;
};
void ReadShowHandRequest(InputStream& in, ShowHandRequestRecord& out);
void WriteShowHandRequest(OutputStream& out, const ShowHandRequestRecord& record);

// 1039: the answer to a show-hand request.
struct ShowHandAnswerRecord {
    uint8_t agree = 0;
    uint32_t idFirst = 0;
    uint32_t idSecond = 0;
};
inline constexpr size_t kShowHandAnswerSize = 9;
void ReadShowHandAnswer(InputStream& in, ShowHandAnswerRecord& out);
void WriteShowHandAnswer(OutputStream& out, const ShowHandAnswerRecord& record);

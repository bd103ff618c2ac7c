#pragma once
// A scripted person for the table server's play mode: it reads the table
// game messages with the client's own decoders, keeps its hand, and answers
// every offer by a policy the test sets. What it saw is kept for checks.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/protocol/FrameworkClient.h"
#include "framework/protocol/GameStreamGui.h"
#include "mahjong/rules/MahRuleEngine.h"

namespace e2e_test {

using Tiles = std::vector<uint8_t>;

struct Offer {
    uint32_t mask = 0;
    Tiles hand;          // the bot's concealed tiles when it was offered
    size_t melds = 0;
    uint8_t discard = 0; // the last discard (claim offers)
    bool ownTurn = false;
};

struct HandEnd {
    uint8_t kind = 0;
    uint16_t seatA = 0;
    int64_t scores[4] = {};
    int32_t values[4] = {};
    int64_t totals[4] = {};
    int scoreRecords = 0;
    int dealer = -1;     // the dealer of the hand, from its round notice
};

class PlayBot : public GameStreamGui {
public:
    // What the bot does with an offer: the message to send (0 for nothing)
    // and its body. The default plays greedily: a win, then a kong, pung or
    // chow, else the drawn tile or a pass.
    struct Answer {
        uint16_t id = 0;
        std::vector<uint8_t> body;
    };
    using Policy = std::function<Answer(const PlayBot&, const Offer&)>;

    explicit PlayBot(FrameworkClient& client);

    int OnGameStream(uint16_t subId, const uint8_t* data, uint16_t size) override;
    // The enter buttons before the first hand: 开始 pressed at once.
    int OnEnterButtons(uint8_t flags) override;

    void SetPolicy(Policy policy) { policy_ = std::move(policy); }
    Answer Greedy(const Offer& offer) const;
    // Whether the client's own rules see a winning hand in these tiles.
    bool WinsByClientRules(const Tiles& concealed, size_t melds) const;

    static constexpr uint8_t kSeat = 0;
    Tiles hand;
    size_t meldCount = 0;
    uint8_t drawn = 0;
    uint8_t lastDiscard = 0;
    std::vector<Offer> offers;
    std::vector<HandEnd> ends;
    std::vector<uint16_t> received;       // every game message id, in order
    std::vector<std::string> failures;    // messages the decoders refused
    std::map<uint16_t, int> sentCounts;
    bool askForNextHand = true;
    // The start request's body: bid 7, nid 42 (the person's ids), 0; the
    // first hand's, then the one after each hand's end panel.
    std::vector<uint8_t> firstStartRequest = {7, 0, 0, 0, 42, 0, 0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> startRequest = firstStartRequest;

private:
    void Send(uint16_t id, const std::vector<uint8_t>& body);
    void OnOffer(uint32_t mask);

    FrameworkClient& client_;
    Policy policy_;
    MahRuleEngine engine_;
    int dealer_ = -1;
    bool ownTurn_ = false;
};

}  // namespace e2e_test

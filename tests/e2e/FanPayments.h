#pragma once
// The check that a play-mode run paid every win by the client's own fan
// list: for each hand the server ended with a win, the fans the client's
// end panel shows (read through the automation channel into the
// transcript) are looked up in the client's own fan calculator, and every
// loser's payment must be their points' product times the base score.
// The server's own fan list for the hand must name the same fans.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "mahjong/fans/MahFanCalc.h"
#include "platform/TextCodec.h"
#include "table/client/logic/MahLogicClient.h"
#include "table/game/GameLogicClient.h"
#include "table/game/GameRuleSetup.h"
#include "tests/e2e/TranscriptFields.h"

namespace e2e_test {

struct ClientFan {
    long long id = 0;
    long long points = 0;
};

// The fans the client's rule setup registers, by their shown name (UTF-8).
inline std::map<std::string, ClientFan> ClientFansByName()
{
    std::map<std::string, ClientFan> out;
    std::unique_ptr<MahLogicClient> client(CreateGameLogicClient());
    if (!client || !SetupGameRules(*client))
        return out;
    const MahFanCalc& calc = *client->GetFanCalc();
    for (FanId id = 1; id <= 1100; ++id) {
        const std::string name = calc.GetFanName(id);
        if (!name.empty())
            out[platform::GbkToUtf8(name)] = {id, calc.GetFanPoints(id)};
    }
    return out;
}

// Checks every won hand of the transcript; answers the fan ids the client
// showed over all hands.
inline std::multiset<long long> CheckFanPayments(const std::string& transcript)
{
    std::multiset<long long> shown;
    const std::map<std::string, ClientFan> fans = ClientFansByName();
    EXPECT_EQ(9u, fans.size());
    std::map<long long, std::vector<std::string>> panels;
    for (const std::string& line : LinesWith(transcript, "\"event\": \"end-panel\""))
        panels[NumberField(line, "hand")] = TextsField(line, "texts");
    const std::vector<std::string> ends = LinesWith(transcript, "\"event\": \"hand-end\"");
    for (const std::string& line : ends) {
        const long long hand = NumberField(line, "hand"), kind = NumberField(line, "kind");
        if (kind != 1 && kind != 2)
            continue;
        SCOPED_TRACE("hand " + std::to_string(hand) + ": " + line);
        long long product = 1;
        std::set<long long> panelIds;
        for (const std::string& text : panels[hand]) {
            const auto fan = fans.find(text);
            if (fan == fans.end())
                continue;
            product *= fan->second.points;
            panelIds.insert(fan->second.id);
            shown.insert(fan->second.id);
        }
        EXPECT_FALSE(panelIds.empty()) << "the end panel shows no fan";
        std::set<long long> serverIds;
        for (const std::vector<long long>& fan : NumberListsField(line, "fans"))
            serverIds.insert(fan.at(0));
        EXPECT_EQ(panelIds, serverIds) << "the server valued other fans than the client shows";
        const long long pay = product * NumberField(line, "base");
        const std::vector<long long> scores = NumbersField(line, "scores");
        EXPECT_EQ(4u, scores.size());
        if (scores.size() != 4)
            continue;
        const long long winner = NumberField(line, "winner"), source = NumberField(line, "source");
        for (long long s = 0; s < 4; ++s) {
            const long long expected = kind == 1 ? (s == winner ? 3 * pay : -pay)
                                                 : (s == winner ? pay : s == source ? -pay : 0);
            EXPECT_EQ(expected, scores[static_cast<size_t>(s)]) << "seat " << s;
        }
    }
    return shown;
}

}  // namespace e2e_test

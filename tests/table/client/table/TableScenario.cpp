/*
 * Plays a text script against a real table client on a FakeHost and collects the mismatches. Each
 * line starts with a verb: S, ANIM_END, CLICK_TILE and ACT drive the client and open a new window,
 * and EXPECT lines check what followed. UI and effect checks look only inside the current window,
 * while messages sent by the client are matched in order over the whole script. A mismatch is
 * noted with its script line and the run goes on.
 */
#include "tests/table/client/table/TableScenario.h"

#include <fstream>
#include <sstream>

#include "mahjong/rules/TileText.h"
#include "table/game/automation/TableStateText.h"
#include "tests/table/client/table/AreaRows.h"
#include "tests/table/client/table/TableClientFixture.h"

namespace {

// Reads to the end of the line, so the bytes have to come last. "0a000000" gives four bytes, and a
// word of odd length gets a leading zero: "5" becomes 05 and "123" becomes 01 23.
std::vector<uint8_t> HexBytes(std::istringstream& in)
{
    std::vector<uint8_t> out;
    // Each word is one or more bytes in hex: "02", "0a000000".
    std::string word;
    while (in >> word) {
        if (word.size() % 2)
            word = "0" + word;
        for (size_t i = 0; i < word.size(); i += 2)
            out.push_back(static_cast<uint8_t>(std::stoul(word.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// Drops the blanks left after the previous word but keeps trailing ones, so a blank at the end of
// a script line counts in an exact comparison.
std::string Rest(std::istringstream& in)
{
    std::string rest;
    std::getline(in, rest);
    size_t b = rest.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : rest.substr(b);
}

std::string Hex(const std::vector<uint8_t>& bytes)
{
    std::string out;
    // Room for a separating blank, two digits and the closing zero.
    char buf[4];
    for (uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, "%s%02x", out.empty() ? "" : " ", b);
        out += buf;
    }
    return out;
}

// Holds the client and the script's position in the host's records. The host is only referenced
// and must outlive the runner. Its lists must not be cleared during a run, because the window
// starts and the sent cursor are indexes into them.
class Runner {
 public:
    explicit Runner(FakeHost& host) : host(host)
    {
        host.SeatFour(2);
        client.Init(&host);
        client.SetPlayerCount(4);
        client.Start();
        // A constant pick makes a script give the same result on each run.
        client.Aux().SetRandom([] { return 0u; });
    }

    void Line(int number, const std::string& text)
    {
        line_ = number;
        std::istringstream in(text);
        std::string verb;
        // Empty lines, # lines and lines starting with a lowercase letter are skipped as prose. A
        // misspelt verb is therefore reported only if its first letter is not lowercase.
        if (!(in >> verb) || verb[0] == '#' || std::islower(static_cast<unsigned char>(verb[0])))
            return;
        if (verb == "OWN") {
            int seat = 2;
            in >> seat;
            // Player ids are 100 plus the seat, so OWN 1 makes the client the player with id 101.
            host.selfId = uint64_t(100 + seat);
        } else if (verb == "S") {
            Window();
            std::string id;
            in >> id;
            auto body = HexBytes(in);
            // Taken before the message goes in, so that REFUSED can compare the state on both
            // sides of it.
            before_ = Snapshot();
            sentBefore_ = host.sent.size();
            // Base 0 lets the id be written as 0x205 or in decimal.
            answer_ = client.OnGameMessage(static_cast<uint16_t>(std::stoul(id, nullptr, 0)), body.data(),
                                           static_cast<uint16_t>(body.size()));
        } else if (verb == "ANIM_END") {
            Window();
            std::string keyword;
            in >> keyword;
            client.OnAnimationEnd(keyword);
        } else if (verb == "CLICK_TILE") {
            Window();
            std::string tile;
            in >> tile;
            client.OnOwnTileClicked(static_cast<uint8_t>(std::stoul(tile, nullptr, 16)));
        } else if (verb == "ACT") {
            Window();
            Act(in);
        } else if (verb == "EXPECT") {
            // Opens no window, so several EXPECT lines in a row judge the same event.
            Expect(in);
        } else if (verb == "CLICK" || verb == "POINT") {
            // Controls by keyword: only the real client's screen has them.
        } else {
            Fail("unknown verb " + verb);
        }
    }

    ScenarioResult result;

 private:
    // Marks where the output of the next event begins; older commands and sounds no longer satisfy
    // an expectation.
    void Window() { windowStart_ = host.commands.size(), effectStart_ = host.effects.size(); }

    void Fail(const std::string& what) { result.failures.push_back("line " + std::to_string(line_) + ": " + what); }

    std::string Snapshot()
    {
        std::string out, part;
        MahTableState& s = *client.GetTableState();
        for (int16_t seat = 0; seat < 4; ++seat) {
            s.GetSeatText(seat, part, 0);
            out += part + "|";
        }
        s.GetTableValuesText(0, part);
        out += part + "|";
        s.GetRoundValuesText(part);
        out += part + "|";
        s.GetWallStateText(0, part);
        out += part;
        // What the player areas show is screen too.
        for (int v = 0; v < 4; ++v)
            out += "|" + (host.HasArea(v) ? AreaText(host.Area(v)) : std::string("-"));
        return out;
    }

    void Act(std::istringstream& in)
    {
        std::string what;
        in >> what;
        if (what == "pass")
            client.SendPass();
        else if (what == "win")
            client.SendWin();
        else if (what == "declare")
            client.SendDeclareReady();
        else if (what == "continue")
            client.SendContinue();
        else if (what == "trust") {
            int on = 0;
            in >> on;
            client.SendTrust(on);
        } else if (what == "meld") {
            // Type and source seat are decimal and the tiles hex: "meld 1 3 11 11" gives type 1,
            // source seat 3 and two tiles 0x11. A missing source stays -1.
            int type = 0, source = -1;
            in >> type >> source;
            MahMeld meld;
            meld.type = static_cast<uint8_t>(type);
            meld.sourceSeat = static_cast<int16_t>(source);
            meld.tiles = HexBytes(in);
            client.SendMeld(meld);
        } else {
            Fail("unknown action " + what);
        }
    }

    void Expect(std::istringstream& in)
    {
        std::string what;
        in >> what;
        if (what == "C") {
            std::string id;
            in >> id;
            auto body = HexBytes(in);
            if (nextSent_ >= host.sent.size())
                return Fail("expected message " + id + ", nothing sent");
            // The cursor moves on even when the message differs, so one wrong message does not
            // shift the comparisons after it.
            const SentGameData& sent = host.sent[nextSent_++];
            if (sent.id != std::stoul(id, nullptr, 0) || sent.body != body)
                Fail("expected " + id + " [" + Hex(body) + "], sent " + std::to_string(sent.id) + " [" +
                     Hex(sent.body) + "]");
        } else if (what == "NO_C") {
            // Looks at all messages not yet matched by a C line, not just those of the current
            // window. The cursor stays put, so a leftover message is reported again by the next
            // NO_C.
            if (nextSent_ < host.sent.size())
                Fail("unexpected message " + std::to_string(host.sent[nextSent_].id) + " [" +
                     Hex(host.sent[nextSent_].body) + "]");
        } else if (what == "REFUSED") {
            // Judges the last S line, whose answer, snapshot and sent count are kept. It has to
            // stand before the next driving verb, which would move the window start.
            if (answer_ != 0)
                Fail("record was taken (answer " + std::to_string(answer_) + ")");
            if (Snapshot() != before_)
                Fail("model or player areas changed by a refused record");
            if (host.commands.size() != windowStart_ || host.sent.size() != sentBefore_)
                Fail("refused record drew or sent something");
        } else if (what == "UI") {
            uint32_t code = 0;
            std::string keyword;
            in >> code >> keyword;
            std::string fields = Rest(in);
            // One match anywhere in the window is enough, so order and repeats are not checked.
            // Without fields in the script, code and keyword alone decide.
            for (size_t i = windowStart_; i < host.commands.size(); ++i) {
                const SentUiCommand& c = host.commands[i];
                if (c.code == code && c.keyword == keyword && (fields.empty() || c.fields == fields))
                    return;
            }
            Fail("no UI command " + std::to_string(code) + " " + keyword + " " + fields);
        } else if (what == "EFFECT") {
            std::string sound;
            in >> sound;
            for (size_t i = effectStart_; i < host.effects.size(); ++i)
                if (host.effects[i] == sound)
                    return;
            Fail("no effect " + sound);
        } else if (what == "STATE") {
            State(in);
        } else if (what == "ENDPANEL" || what == "ENDROW" || what == "NO_ENDPANEL" || what == "TILES") {
            // The end panel and the drawn rows belong to the real screen.
        } else if (what == "AREA") {
            int view = -1;
            std::string row;
            in >> view >> row;
            std::string want = Rest(in);
            // A missing area yields the text "no area", so a script can also expect that.
            std::string got = host.HasArea(view) ? AreaRowText(host.Area(view), row) : "no area";
            if (got != want)
                Fail("area " + std::to_string(view) + " " + row + " is \"" + got + "\", expected \"" + want + "\"");
        } else {
            Fail("unknown expectation " + what);
        }
    }

    void State(std::istringstream& in)
    {
        std::string field, got;
        in >> field;
        int seat = -1;
        // Only seat fields are followed by a seat number; for others a number belongs to the
        // wanted value and must stay in the stream.
        if (IsSeatField(field))
            in >> seat;
        std::string want = Rest(in);
        if (!TableStateField(*client.GetTableState(), field, seat, &got))
            return Fail("unknown state field " + field);
        if (got != want)
            Fail("state " + field + " is \"" + got + "\", expected \"" + want + "\"");
    }

    FakeHost& host;
    GameTableClient client;
    int line_ = 0;
    int answer_ = 0;
    std::string before_;
    size_t sentBefore_ = 0;
    size_t windowStart_ = 0;
    size_t effectStart_ = 0;
    // Index of the first sent message not yet matched; it is never set back during a run.
    size_t nextSent_ = 0;
};

}  // namespace

// For callers that need only the result, as the host ends with the call.
ScenarioResult RunTableScenario(const std::string& path)
{
    FakeHost host;
    return RunTableScenario(path, host);
}

// The caller's host keeps its records after the run and can be examined further.
ScenarioResult RunTableScenario(const std::string& path, FakeHost& host)
{
    Runner runner(host);
    std::ifstream file(path);
    if (!file) {
        // A script that cannot be opened counts as a failure; otherwise it would pass with no
        // lines run.
        runner.result.failures.push_back("cannot open " + path);
        return runner.result;
    }
    std::string text;
    int number = 0;
    while (std::getline(file, text))
        runner.Line(++number, text);
    runner.result.lines = number;
    return runner.result;
}

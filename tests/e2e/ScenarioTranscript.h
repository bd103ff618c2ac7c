#pragma once
// What a scenario run left in the table server's transcript (its JSON lines
// as text): the table messages the client sent, its leave commands, and the
// end panel the server saw on the client's screen; beside them the messages
// the scenario file expects from the client.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/framework/protocol/TableServerProcess.h"

namespace e2e_test {

// A table message of the game stream: sub-id and data in hex.
struct TableMessage {
    int id = 0;
    std::string data;
    bool operator==(const TableMessage&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TableMessage& m)
{
    return out << m.id << " [" << m.data << "]";
}

// The messages the scenario expects from the client ("EXPECT C ID HEX"), in
// file order.
inline std::vector<TableMessage> ExpectedMessages(const std::string& scenario)
{
    std::vector<TableMessage> out;
    std::ifstream in(protocol_test::SourceDir() + "/tests/scenarios/" + scenario);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string verb, what, id, hex, word;
        if (!(words >> verb >> what >> id) || verb != "EXPECT" || what != "C")
            continue;
        while (words >> word)
            hex += word;
        out.push_back({std::stoi(id, nullptr, 0), hex});
    }
    return out;
}

// The text after "key": in one transcript line, up to the closing quote
// (strings) or the next comma or brace (numbers and lists).
inline std::string TranscriptField(const std::string& line, const std::string& key)
{
    const std::string open = "\"" + key + "\": ";
    size_t at = line.find(open);
    if (at == std::string::npos)
        return {};
    at += open.size();
    if (line[at] == '"')
        return line.substr(at + 1, line.find('"', at + 1) - at - 1);
    const size_t end = line[at] == '[' ? line.find(']', at) + 1 : line.find_first_of(",}", at);
    return line.substr(at, end - at);
}

struct ClientTraffic {
    std::vector<TableMessage> messages;   // table messages (sub-ids from 256 up)
    int leaves = 0;                       // CMDT_PLAYERLEAVE commands
};

// The game-stream record a transcript line carries (the command is 11201
// from the client, 11200 from the server); false for other lines.
inline bool StreamRecordOf(const std::string& line, const char* command, TableMessage* out)
{
    const std::string body = TranscriptField(line, "body");
    if (line.find(std::string("\"cmd\": ") + command) == std::string::npos || body.size() < 8)
        return false;
    out->id = std::stoi(body.substr(2, 2) + body.substr(0, 2), nullptr, 16);
    const size_t size = std::stoul(body.substr(6, 2) + body.substr(4, 2), nullptr, 16);
    out->data = body.substr(8, 2 * size);
    return true;
}

inline ClientTraffic ReadClientTraffic(const std::string& transcript)
{
    ClientTraffic out;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"dir\": \"C>S\"") == std::string::npos)
            continue;
        if (line.find("\"name\": \"CMDT_PLAYERLEAVE\"") != std::string::npos)
            ++out.leaves;
        TableMessage message;
        if (StreamRecordOf(line, "11201", &message) && message.id >= 256)
            out.messages.push_back(message);
    }
    return out;
}

// A table message the server sent, with the time it went (the transcript's
// "t", seconds on the machine's monotonic clock).
struct SentMessage {
    TableMessage message;
    double at = 0;
};

// The table messages the server sent with one of the sub-ids, in order.
inline std::vector<SentMessage> SentMessages(const std::string& transcript, std::initializer_list<int> ids)
{
    std::vector<SentMessage> out;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        TableMessage message;
        if (line.find("\"dir\": \"S>C\"") == std::string::npos || !StreamRecordOf(line, "11200", &message))
            continue;
        for (int id : ids)
            if (id == message.id)
                out.push_back({message, std::stod(TranscriptField(line, "t"))});
    }
    return out;
}

// The client sent exactly the table messages the scenario expects, in
// order and byte for byte, and left once.
inline void ExpectExactTraffic(const std::string& scenario, const std::string& transcript)
{
    const ClientTraffic sent = ReadClientTraffic(transcript);
    EXPECT_EQ(ExpectedMessages(scenario), sent.messages);
    EXPECT_EQ(1, sent.leaves);
}

// The last line the transcript holds with the text, or "".
inline std::string LastTranscriptLine(const std::string& transcript, const std::string& text)
{
    std::istringstream in(transcript);
    std::string found;
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos)
            found = line;
    return found;
}

}  // namespace e2e_test

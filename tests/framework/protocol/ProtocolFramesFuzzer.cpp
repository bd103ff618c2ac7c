// Feeds random wire bytes to a logged-in protocol client, once whole and once
// in pieces whose size the input chooses. Both must dispatch the same
// packets in the same order (partial frames carry over between runs alike),
// and nothing may crash or read out of bounds.

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/framework/protocol/ProtocolTestSupport.h"

namespace {

using namespace protocol_test;

class TracingClient : public RecordingClient {
public:
    explicit TracingClient(ProtocolClientOptions options) : RecordingClient(std::move(options)) {}
    void OnTrace(const char*, uint16_t command, const uint8_t* body, size_t length) override
    {
        trace.push_back(std::to_string(command) + ":" + std::string(body, body + length));
    }
    std::vector<std::string> trace;
};

struct Session {
    Session()
    {
        ProtocolClientOptions options;
        options.createLink = [this](platform::NetLinkSink*) { return link = new ScriptedLink; };
        client = std::make_unique<TracingClient>(std::move(options));
        client->CreateLink();
        client->Connect(1, "fuzz");
        link->Connected();
        client->DispatchQueued();
        ServerCipher server;
        Deliver(server.Frame(1, U32(1)));
        Deliver(server.Frame(12, Cat({{16}, Text(kConnectionKey)})));
        server.UseConnectionKey();
        Deliver(server.Frame(114, Cat({{0}, U32(0)})));
        Deliver(server.Frame(11103, {0}));
        if (client->State() != kStateLoggedIn)
            std::abort();
        client->trace.clear();
    }
    void Deliver(const Bytes& bytes)
    {
        link->Deliver(bytes);
        client->DispatchQueued();
    }

    ScriptedLink* link = nullptr;
    std::unique_ptr<TracingClient> client;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t piece = data[0] % 64 + 1;
    const Bytes wire(data + 1, data + size);

    // Logged-in sessions are kept between runs (a handshake per run would
    // dominate the time) and made again once a run has closed one, and every
    // thousand runs so what they record stays small.
    static auto whole = std::make_unique<Session>();
    static auto piecewise = std::make_unique<Session>();
    static int runs = 0;
    if (++runs % 1000 == 0 || whole->client->State() != kStateLoggedIn ||
        piecewise->client->State() != kStateLoggedIn) {
        whole = std::make_unique<Session>();
        piecewise = std::make_unique<Session>();
    }
    whole->client->trace.clear();
    whole->client->systemLines.clear();
    piecewise->client->trace.clear();
    piecewise->client->systemLines.clear();
    Session& pieces = *piecewise;
    whole->Deliver(wire);
    for (size_t at = 0; at < wire.size(); at += piece)
        pieces.Deliver(Bytes(wire.begin() + static_cast<long>(at),
                             wire.begin() + static_cast<long>(std::min(wire.size(), at + piece))));
    if (whole->client->trace != pieces.client->trace || whole->client->systemLines != pieces.client->systemLines)
        std::abort();
    return 0;
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Cuts frames out of the bytes a connection delivers: u16 body length, u16
// command, then the body. Frames may arrive in any pieces; each is handed on
// once, whole and in order. A body longer than the receive limit is never
// buffered: its header is reported and its bytes are skipped as they
// arrive, so the frames behind it keep their framing.
class FrameSplitter {
public:
    static constexpr size_t kHeaderSize = 4;
    static constexpr size_t kMaxBody = 16384;

    class Sink {
    public:
        virtual ~Sink() = default;
        // A whole frame; answers false to stop (the rest of the bytes fed so
        // far are dropped, as when the connection is being closed).
        virtual bool OnFrame(uint16_t command, const uint8_t* body, uint16_t length) = 0;
        // A frame whose body is over the limit; it is skipped.
        virtual void OnOversizeFrame(uint16_t command, uint16_t length) = 0;
    };

    // Feeds bytes in arrival order; answers false when the sink stopped.
    bool Feed(const uint8_t* data, size_t size, Sink& sink);
    // Forgets a partial frame (a new connection starts).
    void Reset();
    // Bytes of a partial frame held back.
    size_t Pending() const { return pending_.size(); }

private:
    std::vector<uint8_t> pending_;  // header and body of one partial frame
    size_t skipLeft_ = 0;           // body bytes of an oversize frame still to skip
};

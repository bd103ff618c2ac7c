#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

// What the link's reader thread hands to the UI thread: received frames and
// the connection's events, in arrival order, so a close is applied only
// after the frames received before it. Frame bodies are recycled through a
// free list rather than freed.
class InboundQueue {
public:
    // Frames waiting at most; events are always taken.
    static constexpr size_t kMaxFrames = 4096;

    enum class Kind : uint8_t { Frame, Connected, ConnectFailed, Closed };

    struct Item {
        Kind kind = Kind::Frame;
        uint16_t command = 0;
        int code = 0;             // the system's code of a failed connect or close
        uint32_t generation = 0;  // the connection it belongs to
        std::vector<uint8_t> body;
    };

    // Appends a copy of a frame; false (nothing queued) when kMaxFrames
    // frames are already waiting.
    bool PushFrame(uint32_t generation, uint16_t command, const uint8_t* body, size_t length);
    void PushEvent(uint32_t generation, Kind kind, int code);
    // Moves the first item into `out`; false when the queue is empty. The
    // body `out` held before goes back to the free list, so a caller that
    // keeps one Item for its drain allocates nothing once warm.
    bool Pop(Item& out);
    // Drops every waiting item.
    void Clear();
    size_t Size() const;

private:
    mutable std::mutex lock_;
    std::deque<Item> items_;
    size_t frames_ = 0;
    std::vector<std::vector<uint8_t>> free_;
};

#pragma once
// Work the game area keeps until its next frame: a first-in, first-out queue
// drained one item per frame on the UI thread. Pushes may come from the
// thread that delivered a packet, so the items and the paused flag sit
// under the queue's own lock; the lock is released before the handler runs,
// so a handler may push to the same queue or pause it.
//
// Two kinds: whole game-stream records (DeferredRecordQueue) and pairs of
// 32-bit values (DeferredPairQueue).

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

class DeferredQueue {
 public:
    virtual ~DeferredQueue() = default;

    // Delivers at most one item; see each kind for the answer.
    virtual int DrainOne() = 0;

    void SetPaused(bool paused);
    bool IsPaused() const;
    size_t Size() const;

 protected:
    virtual size_t CountLocked() const = 0;

    mutable std::recursive_mutex lock_;
    bool paused_ = false;
};

class DeferredRecordQueue : public DeferredQueue {
 public:
    using Handler = std::function<void(uint16_t type, const uint8_t* data, int32_t length)>;
    explicit DeferredRecordQueue(Handler handler) : handler_(std::move(handler)) {}

    // Copies the bytes; 1 when queued, 0 for a length of 0 or below or when
    // the copy cannot be allocated.
    int PushRecord(uint16_t type, const void* data, int32_t length);
    // The oldest record to the handler unless paused or empty; always 1.
    int DrainOne() override;

 protected:
    size_t CountLocked() const override { return items_.size(); }

 private:
    struct Item {
        uint16_t type = 0;
        std::vector<uint8_t> bytes;
    };
    Handler handler_;
    std::deque<Item> items_;
};

class DeferredPairQueue : public DeferredQueue {
 public:
    using Pair = std::pair<int32_t, int32_t>;
    using Handler = std::function<void(const Pair& pair)>;
    explicit DeferredPairQueue(Handler handler) : handler_(std::move(handler)) {}

    int PushPair(int32_t first, int32_t second);
    // Paused: 1 and nothing delivered. Otherwise the oldest pair to the
    // handler (removed even when the handler pauses the queue) and 0.
    int DrainOne() override;

 protected:
    size_t CountLocked() const override { return items_.size(); }

 private:
    Handler handler_;
    std::deque<Pair> items_;
};

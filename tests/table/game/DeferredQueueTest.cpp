// The deferred queues: record copies, the paused pair queue, a handler that
// pauses, and pushes from other threads.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "table/game/DeferredQueue.h"

namespace {

TEST(DeferredQueue, RecordsAreCopiedWholeAndEmptyOnesRefused)
{
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> got;
    // Bytes are copied out during the call, so the later checks do not rely on the queue's own
    // memory.
    DeferredRecordQueue queue([&](uint16_t type, const uint8_t* data, int32_t length) {
        got.push_back({type, std::vector<uint8_t>(data, data + length)});
    });
    const uint8_t one = 7;
    EXPECT_EQ(0, queue.PushRecord(1, &one, 0));
    EXPECT_EQ(0, queue.PushRecord(1, &one, -1));
    EXPECT_EQ(1, queue.PushRecord(2, &one, 1));
    std::vector<uint8_t> big(3072);
    // The product wraps at 256, so index 9 gives 279 - 256 = 23. Neighbouring bytes differ, which
    // makes a shifted or shortened copy show up.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<uint8_t>(i * 31);
    EXPECT_EQ(1, queue.PushRecord(3, big.data(), 3072));
    // Wiped before the drain: a queue that kept only the pointer would deliver zeros.
    big.assign(big.size(), 0);   // the caller keeps its buffer
    EXPECT_EQ(2u, queue.Size());
    EXPECT_EQ(1, queue.DrainOne());
    EXPECT_EQ(1, queue.DrainOne());
    EXPECT_EQ(1, queue.DrainOne());   // empty
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ((std::vector<uint8_t>{7}), got[0].second);
    ASSERT_EQ(3072u, got[1].second.size());
    EXPECT_EQ(3, got[1].first);
    for (size_t i = 0; i < 3072; ++i)
        ASSERT_EQ(static_cast<uint8_t>(i * 31), got[1].second[i]) << i;
}

TEST(DeferredQueue, PausedPairsWaitThenComeOnePerDrain)
{
    std::vector<int32_t> got;
    // Both halves go into one number, so the pair (2, 2) is recorded as 22.
    DeferredPairQueue queue([&](const DeferredPairQueue::Pair& p) { got.push_back(p.first * 10 + p.second); });
    // The pair queue answers 0 when empty and after a delivery, and 1 while paused. The record
    // queue above answers 1 both when empty and after a delivery.
    EXPECT_EQ(0, queue.DrainOne());   // empty
    queue.SetPaused(true);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(1, queue.PushPair(i, i));
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(1, queue.DrainOne());
    EXPECT_TRUE(got.empty());
    queue.SetPaused(false);
    EXPECT_EQ(0, queue.DrainOne());
    EXPECT_EQ((std::vector<int32_t>{11}), got);
    EXPECT_EQ(0, queue.DrainOne());
    EXPECT_EQ(0, queue.DrainOne());
    EXPECT_EQ((std::vector<int32_t>{11, 22, 33}), got);
}

TEST(DeferredQueue, AHandlerThatPausesStillHasItsItemRemoved)
{
    std::vector<int32_t> got;
    // The handler needs the queue's address before the queue exists, so it captures this pointer
    // by reference. It must be set before the first drain.
    DeferredPairQueue* self = nullptr;
    DeferredPairQueue queue([&](const DeferredPairQueue::Pair& p) {
        got.push_back(p.first);
        // Calling back into the queue from the handler would deadlock if DrainOne held a
        // non-recursive lock during the call.
        self->SetPaused(true);
        self->PushPair(p.first + 100, 0);   // a handler may push too
    });
    self = &queue;
    queue.PushPair(1, 0);
    queue.PushPair(2, 0);
    EXPECT_EQ(0, queue.DrainOne());
    EXPECT_EQ(1, queue.DrainOne());
    // The first drain removed 1 and its handler added 101, leaving 2 and 101. The paused drain
    // took nothing, so the next delivery is 2 and not 1 again.
    EXPECT_EQ(2u, queue.Size());
    queue.SetPaused(false);
    queue.DrainOne();
    EXPECT_EQ((std::vector<int32_t>{1, 2}), got);
}

TEST(DeferredQueue, PushesFromOtherThreadsAllArrive)
{
    int delivered = 0;
    long sum = 0;
    // The plain counters need no lock because the handler runs inside DrainOne, on this thread
    // only.
    DeferredRecordQueue queue([&](uint16_t, const uint8_t* data, int32_t length) {
        ++delivered;
        sum += data[0] + length;
    });
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&queue, t] {
            for (int i = 0; i < 500; ++i) {
                const uint8_t byte = static_cast<uint8_t>(t);
                queue.PushRecord(1, &byte, 1);
            }
        });
    // The UI thread drains while the writers push.
    while (delivered < 2000) {
        queue.DrainOne();
        if (queue.Size() == 0)
            std::this_thread::yield();
    }
    for (auto& w : writers)
        w.join();
    EXPECT_EQ(2000, delivered);
    // Each record adds its thread number and its length of 1: 500 * 6 + 2000 = 5000.
    EXPECT_EQ(500 * (0 + 1 + 2 + 3) + 2000, sum);
}

TEST(DeferredQueue, PairsPushedAndPausedFromAnotherThreadAllArriveInOrder)
{
    std::vector<int32_t> got;
    DeferredPairQueue queue([&](const DeferredPairQueue::Pair& p) { got.push_back(p.first); });
    std::thread writer([&queue] {
        for (int i = 0; i < 1000; ++i) {
            queue.SetPaused(i % 7 == 0);
            queue.PushPair(i, 0);
        }
        // Leaves the queue running whatever the last index was, since a queue left paused would
        // keep the loop below from ending.
        queue.SetPaused(false);
    });
    // Yields when the queue is paused or empty, the two cases where only the writer can move
    // things on.
    while (got.size() < 1000)
        if (queue.DrainOne() != 0 || queue.Size() == 0)
            std::this_thread::yield();
    writer.join();
    ASSERT_EQ(1000u, got.size());
    for (int32_t i = 0; i < 1000; ++i)
        ASSERT_EQ(i, got[static_cast<size_t>(i)]);
}

}  // namespace

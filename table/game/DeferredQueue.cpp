/*
 * A push appends at the back under lock_; a drain takes the front item out under the same lock and
 * passes it to the handler after releasing it. The answers of the two drains differ: the record
 * queue gives 1 in every case, the pair queue gives 1 while paused and 0 otherwise, empty or not.
 */
#include "table/game/DeferredQueue.h"

#include <cstring>
#include <new>

void DeferredQueue::SetPaused(bool paused)
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    paused_ = paused;
}

bool DeferredQueue::IsPaused() const
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    return paused_;
}

size_t DeferredQueue::Size() const
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    return CountLocked();
}

int DeferredRecordQueue::PushRecord(uint16_t type, const void* data, int32_t length)
{
    if (length <= 0 || data == nullptr)
        return 0;
    Item item;
    item.type = type;
    try {
        item.bytes.resize(static_cast<size_t>(length));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // The copy is complete before the lock is taken, so a long record does not hold up a drain.
    std::memcpy(item.bytes.data(), data, item.bytes.size());
    std::lock_guard<std::recursive_mutex> hold(lock_);
    items_.push_back(std::move(item));
    return 1;
}

int DeferredRecordQueue::DrainOne()
{
    Item item;
    {
        std::lock_guard<std::recursive_mutex> hold(lock_);
        if (paused_ || items_.empty())
            return 1;
        // Moved out before the pop, so the bytes stay valid while the handler runs and pushes
        // more.
        item = std::move(items_.front());
        items_.pop_front();
    }
    if (handler_)
        handler_(item.type, item.bytes.data(), static_cast<int32_t>(item.bytes.size()));
    return 1;
}

int DeferredPairQueue::PushPair(int32_t first, int32_t second)
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    items_.emplace_back(first, second);
    return 1;
}

int DeferredPairQueue::DrainOne()
{
    Pair pair;
    {
        std::lock_guard<std::recursive_mutex> hold(lock_);
        if (paused_)
            return 1;
        if (items_.empty())
            return 0;
        pair = items_.front();
        items_.pop_front();
    }
    if (handler_)
        handler_(pair);
    return 0;
}

/*
 * Passes items between threads under one mutex, using a single deque so that frames and events
 * keep their relative order. frames_ equals the number of frames in items_, so PushFrame, Pop and
 * Clear must each keep it in step.
 */
#include "framework/protocol/InboundQueue.h"

#include <utility>

bool InboundQueue::PushFrame(uint32_t generation, uint16_t command, const uint8_t* body, size_t length)
{
    std::lock_guard guard(lock_);
    if (frames_ >= kMaxFrames)
        return false;
    Item& item = items_.emplace_back();
    item.kind = Kind::Frame;
    item.command = command;
    item.generation = generation;
    if (!free_.empty()) {
        item.body = std::move(free_.back());
        free_.pop_back();
    }
    // Copies into the recycled buffer's capacity, so memory is allocated only when the body is
    // larger than that buffer.
    item.body.assign(body, body + length);
    ++frames_;
    return true;
}

void InboundQueue::PushEvent(uint32_t generation, Kind kind, int code)
{
    std::lock_guard guard(lock_);
    Item& item = items_.emplace_back();
    item.kind = kind;
    item.code = code;
    item.generation = generation;
}

bool InboundQueue::Pop(Item& out)
{
    std::lock_guard guard(lock_);
    if (items_.empty())
        return false;
    Item& front = items_.front();
    if (front.kind == Kind::Frame)
        --frames_;
    out.kind = front.kind;
    out.command = front.command;
    out.code = front.code;
    out.generation = front.generation;
    // The swap leaves the caller's previous buffer in the front item, which must reach the free
    // list before pop_front destroys it.
    std::swap(out.body, front.body);
    if (front.body.capacity() > 0 && free_.size() < kMaxFrames)
        free_.push_back(std::move(front.body));
    items_.pop_front();
    return true;
}

void InboundQueue::Clear()
{
    std::lock_guard guard(lock_);
    for (Item& item : items_)
        if (item.body.capacity() > 0 && free_.size() < kMaxFrames)
            free_.push_back(std::move(item.body));
    items_.clear();
    frames_ = 0;
}

size_t InboundQueue::Size() const
{
    std::lock_guard guard(lock_);
    return items_.size();
}

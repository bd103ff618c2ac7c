/*
 * Turns a byte stream into whole frames with a loop that takes one of three paths: skip the rest
 * of an oversize body, hand on a frame lying whole in the input, or gather a split one in
 * pending_. Both pending_ and skipLeft_ carry over between Feed calls, so one splitter serves one
 * connection and Reset must run before the next.
 */
#include "framework/protocol/FrameSplitter.h"

#include <algorithm>
#include <cstring>

namespace {

// Low byte first: the bytes 0x10 0x27 give 0x2710, which is 10000.
uint16_t LoadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

} // namespace

void FrameSplitter::Reset()
{
    pending_.clear();
    skipLeft_ = 0;
}

bool FrameSplitter::Feed(const uint8_t* data, size_t size, Sink& sink)
{
    while (size > 0) {
        if (skipLeft_ > 0) {
            const size_t n = std::min(skipLeft_, size);
            skipLeft_ -= n;
            data += n;
            size -= n;
            continue;
        }
        // Whole frames straight from the caller's bytes, without copying.
        if (pending_.empty() && size >= kHeaderSize) {
            const uint16_t length = LoadU16(data);
            const uint16_t command = LoadU16(data + 2);
            if (length > kMaxBody) {
                sink.OnOversizeFrame(command, length);
                // The body may reach past this input; what is left of skipLeft_ is taken from
                // later Feed calls.
                skipLeft_ = length;
                data += kHeaderSize;
                size -= kHeaderSize;
                continue;
            }
            if (size >= kHeaderSize + length) {
                if (!sink.OnFrame(command, data + kHeaderSize, length))
                    return false;
                data += kHeaderSize + length;
                size -= kHeaderSize + length;
                continue;
            }
        }
        // A partial frame: gather its header, then its body.
        if (pending_.size() < kHeaderSize) {
            // Takes just the bytes the header lacks: with 3 held and 10 fed, 1 is taken and 9
            // remain for the body.
            const size_t n = std::min(kHeaderSize - pending_.size(), size);
            pending_.insert(pending_.end(), data, data + n);
            data += n;
            size -= n;
            if (pending_.size() < kHeaderSize)
                break;
            const uint16_t length = LoadU16(pending_.data());
            if (length > kMaxBody) {
                sink.OnOversizeFrame(LoadU16(pending_.data() + 2), length);
                skipLeft_ = length;
                pending_.clear();
                continue;
            }
        }
        // Counts what the frame still lacks: a body length of 10 with 6 bytes held gives 4 + 10 -
        // 6 = 8. An empty body gives 0, so n equals want and the frame goes out at once, even with
        // no input left.
        const size_t want = kHeaderSize + LoadU16(pending_.data()) - pending_.size();
        const size_t n = std::min(want, size);
        pending_.insert(pending_.end(), data, data + n);
        data += n;
        size -= n;
        if (n == want) {
            const bool go = sink.OnFrame(LoadU16(pending_.data() + 2), pending_.data() + kHeaderSize,
                                         static_cast<uint16_t>(pending_.size() - kHeaderSize));
            // The body handed to the sink lies in pending_, so it is cleared after OnFrame
            // returns, and before stopping so that no finished frame is left behind.
            pending_.clear();
            if (!go)
                return false;
        }
    }
    return true;
}

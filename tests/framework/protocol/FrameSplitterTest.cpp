/*
 * Feeds hand-built frames through a FrameSplitter and checks what reaches its sink. Frame makes
 * one frame, Stream joins five of them, and Expected holds the strings that Recorder should
 * collect. The first test cuts that stream at many piece sizes; the others check a partial frame
 * around Reset and a sink that asks to stop.
 */
#include "framework/protocol/FrameSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct Recorder : FrameSplitter::Sink {
    bool OnFrame(uint16_t command, const uint8_t* body, uint16_t length) override
    {
        frames.push_back(std::to_string(command) + ":" + std::string(body, body + length));
        // Counts the frame just added, so stopAfter 1 answers false on the first one.
        return frames.size() < stopAfter;
    }
    void OnOversizeFrame(uint16_t command, uint16_t length) override
    {
        frames.push_back("skip " + std::to_string(command) + "/" + std::to_string(length));
    }
    std::vector<std::string> frames;
    size_t stopAfter = SIZE_MAX;
};

Bytes Frame(uint16_t command, size_t length, char fill)
{
    // Length, then command, low byte first. The length counts the body alone: Frame(7, 3, 'a') is
    // 03 00 07 00 61 61 61.
    Bytes f = {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(command),
               static_cast<uint8_t>(command >> 8)};
    f.insert(f.end(), length, static_cast<uint8_t>(fill));
    return f;
}

Bytes Stream()
{
    Bytes s;
    // Covers an empty body and both sides of the size limit: 16384 bytes are delivered, 16385 only
    // reported. The last frame shows that the next header is still found.
    for (const Bytes& f : {Frame(7, 3, 'a'), Frame(8, 0, 0), Frame(9, 16385, 'z'), Frame(10, 16384, 'b'),
                           Frame(11, 1, 'c')})
        s.insert(s.end(), f.begin(), f.end());
    return s;
}

std::vector<std::string> Expected()
{
    return {"7:aaa", "8:", "skip 9/16385", "10:" + std::string(16384, 'b'), "11:c"};
}

TEST(FrameSplitterTest, EveryPieceSizeGivesTheSameFrames)
{
    const Bytes stream = Stream();
    // Whole, byte by byte, and pieces that cut headers and bodies everywhere.
    for (size_t piece : {stream.size(), size_t{1}, size_t{2}, size_t{3}, size_t{5}, size_t{1024}, size_t{16389}}) {
        FrameSplitter splitter;
        Recorder sink;
        for (size_t at = 0; at < stream.size(); at += piece)
            ASSERT_TRUE(splitter.Feed(stream.data() + at, std::min(piece, stream.size() - at), sink));
        EXPECT_EQ(sink.frames, Expected()) << "pieces of " << piece;
        EXPECT_EQ(splitter.Pending(), 0u);
    }
}

TEST(FrameSplitterTest, APartialFrameWaitsAndResetForgetsIt)
{
    const Bytes frame = Frame(7, 10, 'q');
    FrameSplitter splitter;
    Recorder sink;
    splitter.Feed(frame.data(), frame.size() - 1, sink);
    EXPECT_TRUE(sink.frames.empty());
    EXPECT_EQ(splitter.Pending(), frame.size() - 1);
    splitter.Reset();
    // Without the reset, the first byte here would complete the old body as nine q's and a 0x0A.
    splitter.Feed(frame.data(), frame.size(), sink);
    EXPECT_EQ(sink.frames, (std::vector<std::string>{"7:qqqqqqqqqq"}));
}

TEST(FrameSplitterTest, ASinkThatStopsDropsTheRestOfTheFeed)
{
    const Bytes stream = Stream();
    FrameSplitter splitter;
    Recorder sink;
    sink.stopAfter = 1;
    EXPECT_FALSE(splitter.Feed(stream.data(), stream.size(), sink));
    EXPECT_EQ(sink.frames.size(), 1u);
}

}  // namespace

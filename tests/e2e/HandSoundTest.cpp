// A hand of the play mode heard as a player hears it: the client runs live
// with its sound mixed into a WAV file on the wall clock (VM_AUDIO_DEVICE=
// wav:FILE), the person's seat played on its screen through the automation
// channel. After every discard and every claim the server sent, the
// recording holds a voice: a stretch whose loudness (RMS) stays above a
// floor, starting after the message went and before the next one went (or
// a generous delay).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "tests/e2e/AutomationClient.h"
#include "tests/e2e/ProgramEnvironment.h"
#include "tests/e2e/ScenarioTranscript.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavBuilder.h"

namespace {

using testing_support::ChildProgram;
using testing_support::Deadline;
using testing_support::TempDir;

constexpr int kDiscard = 0x21b, kWin = 0x21d, kMeld = 0x21f;
constexpr double kWindow = 0.01;     // seconds of one loudness measure
constexpr double kFloor = 300;       // RMS of a voice, of 32767
constexpr double kShortest = 0.15;   // a voice lasts at least this (an effect's click less)
constexpr double kGap = 0.04;        // a quiet this long ends a voice
constexpr double kEarly = 0.05;      // the mix may start a sound this early
constexpr double kLate = 3.0;        // a busy machine may be this late (stretched by the time scale)

// When sound was loud in the recording: [start, end) in seconds from its
// first frame.
struct Voice {
    double start, end;
};

std::vector<Voice> Voices(const testwav::Recording& rec)
{
    const size_t frames = static_cast<size_t>(kWindow * rec.freq);
    std::vector<Voice> out;
    bool open = false;
    for (size_t at = 0; at + frames <= rec.Frames(); at += frames) {
        double sum = 0;
        for (size_t i = at * 2; i < (at + frames) * 2; ++i)
            sum += static_cast<double>(rec.samples[i]) * rec.samples[i];
        const bool loud = std::sqrt(sum / (frames * 2)) > kFloor;
        const double t = static_cast<double>(at) / rec.freq;
        if (!loud)
            continue;
        if (open && t - out.back().end < kGap)
            out.back().end = t + kWindow;
        else
            out.push_back({t, t + kWindow});
        open = true;
    }
    std::erase_if(out, [](const Voice& v) { return v.end - v.start < kShortest; });
    return out;
}

TEST(HandSound, EachDiscardAndClaimIsHeardInTheRecording)
{
    const Deadline deadline(300);
    TempDir dir;
    const std::string socket = dir / "channel/vm.sock";
    const std::string wav = dir / "hand.wav";
    // Every seat takes its time per move, counted from when the screen shows
    // the last one (the server waits for it), so that one voice (up to a
    // second) ends before the next move's even when the sound thread of a
    // busy machine falls behind and a stretch of silence holds the voice
    // back (a sound card that runs dry); no seat says a quick phrase (a
    // longer voice of its own); the seed's first hand is a short one with
    // claims.
    protocol_test::TableServerProcess server({"--play", "--auto-person", "--automation", socket, "--seed", "1",
                                              "--hands", "1", "--pace", "2", "--no-phrases", "--transcript",
                                              dir / "transcript.jsonl", "--write-launch", "SOUNDKEY",
                                              "--launch-dir", dir / "vellmora"});
    ASSERT_NE(0, server.Port());
    ChildProgram client(e2e_test::ProgramEnvironment(dir.Path(), socket, {"VM_AUDIO_DEVICE=wav:" + wav}),
                        {e2e_test::ProgramPath(), "SOUNDKEY"});

    // Where the recording starts on the monotonic clock: the file grows with
    // the wall clock, so each look at its size bounds the start from above
    // (the size is read before the clock: a look held up between the two,
    // as on a busy machine, then bounds it higher, never lower).
    double origin = 1e300;
    deadline.Until([&] {
        std::error_code error;
        const auto size = std::filesystem::file_size(wav, error);
        const double now = platform::MonotonicSeconds();
        if (!error && size >= 44)
            origin = std::min(origin, now - static_cast<double>(size - 44) / (4 * 44100));
        return server.Poll() >= 0;
    });
    ASSERT_EQ(0, server.Poll()) << (server.Poll() < 0 ? "the server did not end: " : "the server failed: ")
                                << TempDir::Read(dir / "transcript.jsonl");
    EXPECT_EQ(0, client.Wait(deadline.Left()));

    testwav::Recording rec;
    ASSERT_TRUE(testwav::ReadRecording(wav, &rec));
    ASSERT_EQ(44100u, rec.freq);
    const std::vector<Voice> voices = Voices(rec);
    const std::vector<e2e_test::SentMessage> moves =
        e2e_test::SentMessages(TempDir::Read(dir / "transcript.jsonl"), {kDiscard, kMeld, kWin});
    size_t discards = 0, claims = 0;
    for (const auto& m : moves)
        ++(m.message.id == kDiscard ? discards : claims);
    ASSERT_GT(discards, 8u);
    ASSERT_GT(claims, 0u) << "the seed's hand has no claim";

    // What was sent and what was heard, for a failure's message.
    std::ostringstream timeline;
    timeline << std::fixed << std::setprecision(2) << "moves:";
    for (const auto& move : moves)
        timeline << ' ' << move.at - origin << ':' << std::hex << move.message.id << std::dec;
    timeline << "\nvoices:";
    for (const Voice& v : voices)
        timeline << ' ' << v.start << '-' << v.end;
    SCOPED_TRACE(timeline.str());

    // Each move its own voice, in order. A busy machine may show and sound a
    // move late, but the server sends the next move only once the screen
    // shows this one and the pace has passed: a voice that starts before
    // the next move went is this move's, however late.
    size_t next = 0;
    for (size_t i = 0; i < moves.size(); ++i) {
        const auto& move = moves[i];
        const double at = move.at - origin;
        double latest = at + testing_support::Scaled(kLate);
        if (i + 1 < moves.size())
            latest = std::max(latest, moves[i + 1].at - origin);
        while (next < voices.size() && voices[next].start < at - kEarly)
            ++next;
        ASSERT_LT(next, voices.size()) << "no voice after " << move.message << " at " << at << " s";
        EXPECT_LT(voices[next].start, latest) << "no voice after " << move.message << " at " << at
                                              << " s; the next starts at " << voices[next].start << " s";
        ++next;
    }
}

}  // namespace

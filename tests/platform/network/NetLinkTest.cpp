#include "platform/NetLink.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <netinet/tcp.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/TimeScale.h"

namespace {

// A listening socket on a free loopback port; a small one takes little into
// the network before its reader reads (4 KB buffer, 536-byte segments).
class Listener {
public:
    explicit Listener(bool small = false)
    {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        if (small) {
            const int buffer = 4096, segment = 536;
            setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
            setsockopt(fd_, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
        }
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd_, 1);
        socklen_t size = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size);
        port_ = ntohs(a.sin_port);
    }
    ~Listener() { close(fd_); }
    int Port() const { return port_; }
    int Accept() { return accept(fd_, nullptr, nullptr); }
    void Close()
    {
        close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Records the callbacks; reads everything that arrives.
class Sink : public platform::NetLinkSink {
public:
    void OnReceive(platform::NetLink* link, int) override
    {
        char buffer[1024];
        const int n = link->Receive(buffer, sizeof buffer, 0);
        std::lock_guard lock(mutex_);
        if (n > 0)
            received.append(buffer, static_cast<size_t>(n));
        changed_.notify_all();
    }
    void OnConnect(platform::NetLink*, int error) override
    {
        std::lock_guard lock(mutex_);
        connects.push_back(error);
        changed_.notify_all();
    }
    void OnClose(platform::NetLink*, int code) override
    {
        std::lock_guard lock(mutex_);
        closes.push_back(code);
        changed_.notify_all();
    }
    template <class Pred>
    // Ends as soon as done holds: the bound only ends a hang, stretched by
    // the run's time scale.
    bool WaitFor(Pred done, double seconds = 60)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::duration<double>(testing_support::Scaled(seconds)), done);
    }
    std::vector<int> Closes()
    {
        std::lock_guard lock(mutex_);
        return closes;
    }

    std::string received;
    std::vector<int> connects;
    std::vector<int> closes;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
};

TEST(NetLinkTest, ConnectSendReceiveAndPeerClose)
{
    Listener listener;
    Sink sink;
    platform::NetLink* link = platform::NetLinkInterface(&sink, platform::kNetLinkVersion, 0);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Send("x", 1, 0), -1);  // not connected yet
    ASSERT_TRUE(link->Connect(listener.Port(), "127.0.0.1"));
    const int peer = listener.Accept();
    ASSERT_TRUE(sink.WaitFor([&] { return !sink.connects.empty(); }));
    EXPECT_EQ(sink.connects, (std::vector<int>{0}));

    const std::string big(200000, 'q');  // sent whole, however the socket takes it
    EXPECT_EQ(link->Send(big.data(), big.size(), 0), static_cast<int>(big.size()));
    std::string got;
    char buffer[65536];
    while (got.size() < big.size()) {
        const ssize_t n = read(peer, buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        got.append(buffer, static_cast<size_t>(n));
    }
    EXPECT_EQ(got, big);

    ASSERT_EQ(write(peer, "hello", 5), 5);
    ASSERT_TRUE(sink.WaitFor([&] { return sink.received == "hello"; }));
    close(peer);
    ASSERT_TRUE(sink.WaitFor([&] { return !sink.closes.empty(); }));
    EXPECT_EQ(sink.closes, (std::vector<int>{0}));
    EXPECT_EQ(link->Send("x", 1, 0), -1);
    link->Release();
}

TEST(NetLinkTest, OwnCloseIsNotReportedAndRefusalsAre)
{
    Listener listener;
    Sink sink;
    platform::NetLink* link = platform::NetLinkInterface(&sink, platform::kNetLinkVersion, 0);
    ASSERT_TRUE(link->Connect(listener.Port(), "127.0.0.1"));
    const int peer = listener.Accept();
    ASSERT_TRUE(sink.WaitFor([&] { return !sink.connects.empty(); }));
    link->Close();
    char c;
    EXPECT_EQ(read(peer, &c, 1), 0);  // the peer sees the close
    close(peer);

    // Connecting again on the same link to a port nobody listens on.
    const int port = listener.Port();
    listener.Close();
    ASSERT_TRUE(link->Connect(port, "127.0.0.1"));
    ASSERT_TRUE(sink.WaitFor([&] { return sink.connects.size() == 2; }));
    EXPECT_NE(sink.connects[1], 0);
    EXPECT_TRUE(sink.closes.empty());

    EXPECT_FALSE(link->Connect(0, "127.0.0.1"));
    EXPECT_FALSE(link->Connect(80, ""));
    EXPECT_FALSE(link->Connect(80, nullptr));
    link->Release();

    EXPECT_EQ(platform::NetLinkInterface(&sink, 0x10002, 0), nullptr);
    EXPECT_EQ(platform::NetLinkInterface(&sink, platform::kNetLinkVersion, 1), nullptr);
}

// Sends pieces of the size until the link refuses one (or `most` bytes
// were taken); never waits on the peer, which reads nothing.
size_t SendUntilRefused(platform::NetLink* link, size_t pieceSize, size_t most)
{
    const std::string piece(pieceSize, 'p');
    size_t taken = 0;
    while (taken < most) {
        const int n = link->Send(piece.data(), piece.size(), 0);
        if (n < 0)
            break;
        EXPECT_EQ(static_cast<int>(piece.size()), n);
        taken += piece.size();
    }
    return taken;
}

TEST(NetLinkTest, APeerThatStopsReadingNeverBlocksASend)
{
    struct Case {
        const char* name;
        size_t queueBytes;
        int64_t stallMs;
        size_t piece;
        size_t sendAtMost;
        int code;
    };
    const Case cases[] = {
        // The queue's bound is passed: that send is refused and the
        // connection ends at once.
        {"frames past the bound", 64 * 1024, 600'000, 3080, 64 << 20, ENOBUFS},
        // One send that would take the queue past its bound although the
        // queue is empty: refused as it stands, not taken and then judged.
        {"one send larger than the bound", 64 * 1024, 600'000, 16 << 20, 16 << 20, ENOBUFS},
        // Queued bytes that the peer takes none of for the stall limit.
        {"queued bytes", 64 << 20, 1'500, 3080, 4 << 20, ETIMEDOUT},
        // Bytes the socket took at once, nothing queued: the peer's network
        // buffer is full, so they stay unacknowledged and the watch runs
        // on after the queue (never filled) is empty.
        {"a small send", 64 << 20, 1'500, 3080, 4 * 3080, ETIMEDOUT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listener listener(true);
        Sink sink;
        platform::NetLink* link = platform::NetLinkInterface(&sink, platform::kNetLinkVersion, 0);
        ASSERT_NE(link, nullptr);
        link->SetSendLimits(c.queueBytes, c.stallMs);
        ASSERT_TRUE(link->Connect(listener.Port(), "127.0.0.1"));
        const int peer = listener.Accept();
        ASSERT_TRUE(sink.WaitFor([&] { return !sink.connects.empty(); }));
        const size_t taken = SendUntilRefused(link, c.piece, c.sendAtMost);
        if (c.code == ENOBUFS) {
            // The socket takes some before the queue: more than the bound
            // in small pieces, nothing of a piece the queue cannot hold.
            if (c.piece < c.queueBytes)
                EXPECT_GT(taken, c.queueBytes);
            else
                EXPECT_EQ(taken, 0u);
            EXPECT_LT(taken, c.sendAtMost);
        } else if (taken < c.sendAtMost) {
            // All of it is taken, most of it queued, unless the machine is
            // too busy to send it within the stall limit: then the watch
            // ends the link first (with the stall's code, checked below).
            EXPECT_TRUE(sink.WaitFor([&] { return !sink.closes.empty(); }))
                << "a send was refused after " << taken << " bytes while the link lived";
        }
        // Each bound ends the link within seconds of its limit.
        ASSERT_TRUE(sink.WaitFor([&] { return !sink.closes.empty(); })) << c.code;
        EXPECT_EQ((std::vector<int>{c.code}), sink.Closes());
        EXPECT_EQ(-1, link->Send("x", 1, 0));
        link->Release();
        // The peer sees the connection reset, not a close held up behind
        // the bytes it never read.
        char buffer[65536];
        ssize_t n = 0;
        while ((n = read(peer, buffer, sizeof buffer)) > 0) {
        }
        EXPECT_EQ(-1, n);
        close(peer);
    }
}

TEST(NetLinkTest, QueuedBytesFollowInOrderOnceThePeerReads)
{
    Listener listener(true);
    Sink sink;
    platform::NetLink* link = platform::NetLinkInterface(&sink, platform::kNetLinkVersion, 0);
    ASSERT_TRUE(link->Connect(listener.Port(), "127.0.0.1"));
    const int peer = listener.Accept();
    ASSERT_TRUE(sink.WaitFor([&] { return !sink.connects.empty(); }));
    // More than the network takes while the peer does not read; each piece
    // numbered so that order and completeness show.
    std::string sent;
    for (int i = 0; i < 60; ++i) {
        const std::string piece(3000, static_cast<char>('A' + i % 26));
        ASSERT_EQ(static_cast<int>(piece.size()), link->Send(piece.data(), piece.size(), 0));
        sent += piece;
    }
    std::string got;
    char buffer[65536];
    while (got.size() < sent.size()) {
        const ssize_t n = read(peer, buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        got.append(buffer, static_cast<size_t>(n));
    }
    EXPECT_TRUE(got == sent);
    EXPECT_TRUE(sink.Closes().empty());
    link->Release();
    close(peer);
}

// A send while older bytes wait in the queue goes behind them, even when
// the socket has room for it at that moment: the link's thread is held in
// the sink (so it cannot write the queue out) while the peer reads what
// the socket holds, then one more send is made.
TEST(NetLinkTest, ASendWaitsBehindTheQueueWhileTheSocketHasRoom)
{
    class HoldingSink : public Sink {
    public:
        void OnReceive(platform::NetLink* link, int flag) override
        {
            {
                std::unique_lock lock(holdLock_);
                held_ = true;
                holdChanged_.notify_all();
                holdChanged_.wait(lock, [&] { return released_; });
            }
            Sink::OnReceive(link, flag);
        }
        bool WaitHeld()
        {
            std::unique_lock lock(holdLock_);
            return holdChanged_.wait_for(lock, std::chrono::seconds(30), [&] { return held_; });
        }
        void Release()
        {
            std::lock_guard lock(holdLock_);
            released_ = true;
            holdChanged_.notify_all();
        }

    private:
        std::mutex holdLock_;
        std::condition_variable holdChanged_;
        bool held_ = false, released_ = false;
    };

    Listener listener(true);
    HoldingSink sink;
    platform::NetLink* link = platform::NetLinkInterface(&sink, platform::kNetLinkVersion, 0);
    ASSERT_NE(link, nullptr);
    link->SetSendLimits(64 << 20, 600'000);
    ASSERT_TRUE(link->Connect(listener.Port(), "127.0.0.1"));
    const int peer = listener.Accept();
    ASSERT_TRUE(sink.WaitFor([&] { return !sink.connects.empty(); }));

    // Far more than the network holds: most of it waits in the queue.
    const std::string bulk(8 << 20, 'b');
    ASSERT_EQ(static_cast<int>(bulk.size()), link->Send(bulk.data(), bulk.size(), 0));
    ASSERT_EQ(1, write(peer, "!", 1));
    ASSERT_TRUE(sink.WaitHeld());

    // The peer takes what reached it, until nothing more comes: the socket
    // then has room, and only the held thread could fill it from the queue.
    std::string got;
    char buffer[65536];
    for (;;) {
        pollfd in{peer, POLLIN, 0};
        if (poll(&in, 1, 200) <= 0)
            break;
        const ssize_t n = read(peer, buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        got.append(buffer, static_cast<size_t>(n));
    }
    ASSERT_LT(got.size(), bulk.size()) << "the queue held nothing";
    const std::string marker = "the last bytes sent";
    ASSERT_EQ(static_cast<int>(marker.size()), link->Send(marker.data(), marker.size(), 0));

    sink.Release();
    const std::string sent = bulk + marker;
    while (got.size() < sent.size()) {
        const ssize_t n = read(peer, buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        got.append(buffer, static_cast<size_t>(n));
    }
    EXPECT_EQ(got.size(), sent.size());
    EXPECT_EQ(got.find("the last"), bulk.size()) << "the later send overtook queued bytes";
    EXPECT_TRUE(sink.Closes().empty());
    link->Release();
    close(peer);
}

}  // namespace

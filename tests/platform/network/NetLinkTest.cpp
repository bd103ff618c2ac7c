#include "platform/NetLink.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A listening socket on a free loopback port.
class Listener {
public:
    Listener()
    {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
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
    bool WaitFor(Pred done)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(5), done);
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

}  // namespace

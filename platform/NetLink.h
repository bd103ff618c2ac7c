#pragma once
// The network link: one TCP connection to the game server with a sink that
// hears when it connected, when data is ready and when it closed.
//
// Each link runs one reader thread of its own. The sink's operations are
// called on that thread, one at a time; a sink only records what happened
// (the protocol client splits and queues frames there) and leaves the work
// to the UI thread. Sends come from any thread and never wait: what the
// socket does not take at once waits in the link's send queue, which its
// thread writes out as the peer reads. The queue is bounded in bytes and
// in time (SetSendLimits): a peer that stops reading ends the connection.
// After the owner calls Close the sink hears nothing more from that
// connection.

#include <cstddef>
#include <cstdint>

namespace platform {

class NetLink;

// The link's callbacks, in the link library's slot order.
class NetLinkSink {
 public:
  virtual ~NetLinkSink() = default;
  // Data is ready: the sink calls NetLink::Receive. A non-zero flag is a
  // notice without data.
  virtual void OnReceive(NetLink* link, int flag) = 0;
  // Two slots the link never calls; kept so the slot order stays.
  virtual void OnReserved1(int, int) {}
  virtual void OnReserved2(int, int) {}
  // The connect attempt ended: error 0 connected, else the system's code.
  virtual void OnConnect(NetLink* link, int error) = 0;
  // The peer closed the connection or it failed: code 0 for an orderly close
  // by the peer, else the system's code (ENOBUFS: the send queue would have
  // passed its bound; ETIMEDOUT: queued bytes found no taker for the stall
  // limit). Not called after the owner's Close.
  virtual void OnClose(NetLink* link, int code) = 0;
};

class NetLink {
 public:
  virtual ~NetLink() = default;
  // Closes the connection and deletes the link.
  virtual void Release() = 0;
  virtual void SetSink(NetLinkSink* sink) = 0;
  // Starts connecting to host:port on the reader thread; the outcome comes
  // through NetLinkSink::OnConnect. Answers false when the arguments are bad
  // or no thread could be started (nothing is reported then).
  virtual bool Connect(int port, const char* host) = 0;
  // Ends the connection; safe from any thread, including inside the sink.
  virtual void Close() = 0;
  // Takes every byte or none, without waiting: the byte count, or -1 when
  // the link is not connected, the connection failed, or the bytes would
  // pass the send queue's bound (which ends the connection).
  virtual int Send(const void* data, size_t length, int flags) = 0;
  // The send queue's bounds: at most queueBytes waiting, and no more than
  // stallMs without the peer taking any of them (0 keeps a bound as it is).
  virtual void SetSendLimits(size_t queueBytes, int64_t stallMs) {
    (void)queueBytes;
    (void)stallMs;
  }
  // Takes up to `capacity` received bytes without waiting: the count, 0 when
  // nothing is waiting, -1 when the link is not connected.
  virtual int Receive(void* buffer, size_t capacity, int flags) = 0;
};

// The interface version the link library implements.
constexpr uint32_t kNetLinkVersion = 0x10001;

// The send queue's bounds until SetSendLimits says otherwise.
constexpr size_t kDefaultSendQueueBytes = 256 * 1024;
constexpr int64_t kDefaultSendStallMs = 30'000;

// Start-up and clean-up of the link library. Sockets need neither here
// (sends never raise SIGPIPE); they keep the callers' order of calls.
bool NetLinkStartup();
void NetLinkCleanup();
// A new link for the sink, or null for another version or a non-zero
// reserved value.
NetLink* NetLinkInterface(NetLinkSink* sink, uint32_t version, uint32_t reserved);

}  // namespace platform

/*
 * Hands diagnostic text to one replaceable sink, or to stderr when none is set, with a single
 * mutex guarding both.
 */
#include "platform/DebugOutput.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/TextCodec.h"

namespace platform {
namespace {

std::mutex& SinkLock() {
  static std::mutex lock;
  return lock;
}

DebugOutputSink& Sink() {
  static DebugOutputSink sink;
  return sink;
}

}  // namespace

void DebugOutput(std::string_view gbkText) {
  std::lock_guard<std::mutex> guard(SinkLock());
  // The sink runs with the lock held, so it must not call DebugOutput or SetDebugOutputSink
  // itself.
  if (Sink()) {
    Sink()(gbkText);
    return;
  }
  std::string text = GbkToUtf8(gbkText);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

DebugOutputSink SetDebugOutputSink(DebugOutputSink sink) {
  std::lock_guard<std::mutex> guard(SinkLock());
  DebugOutputSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

}  // namespace platform

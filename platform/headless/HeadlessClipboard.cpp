/*
 * Keeps one process-wide clipboard string under a mutex; readers get a copy, so later writes don't
 * change what they hold.
 */
#include "platform/headless/HeadlessClipboard.h"

#include <mutex>

namespace platform {
namespace {

std::mutex g_lock;
std::string g_text;

}  // namespace

bool HeadlessSetClipboardUtf8(const std::string& utf8) {
  std::lock_guard<std::mutex> guard(g_lock);
  g_text = utf8;
  return true;
}

std::string HeadlessGetClipboardUtf8() {
  std::lock_guard<std::mutex> guard(g_lock);
  return g_text;
}

}  // namespace platform

/*
 * Expands a printf-style message into a stack buffer and passes it with its prefix to the log
 * file.
 */
#include "ui/binding/BindingLog.h"

#include <cstdarg>
#include <cstdio>

#include "engine/LogFile.h"

namespace {

constexpr size_t kLogBuffer = 10240;

void Write(const char* prefix, const char* format, va_list args) {
  char text[kLogBuffer];
  std::vsnprintf(text, sizeof text, format, args);
  // The finished text goes in as an argument, so a percent sign in it is not formatted again.
  WriteLog(kLogToFile, "%s%s ", prefix, text);
}

}  // namespace

void XmlBinderLog(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Write("[XML_BINDER_LOG]", format, args);
  va_end(args);
}

void BinderLog(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Write("[BINDER_LOG]", format, args);
  va_end(args);
}

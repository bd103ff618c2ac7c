#pragma once
// The binding's log lines: "[XML_BINDER_LOG]%s " for layout files and
// records, "[BINDER_LOG]%s " for bound controls, each formatted into a
// buffer of 10240 bytes (a longer message is cut) and written to the log file.

void XmlBinderLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void BinderLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

#pragma once
// Reading and writing one zip entry with the traditional encryption done by
// the engine itself (the system's minizip is built without it): entries are
// read and written raw through minizip, and decrypted, inflated and checked
// here, or deflated and encrypted here.

#include <unzip.h>
#include <zip.h>

#include <cstdint>
#include <ctime>
#include <vector>

#include "engine/resources/ZipCrypto.h"

namespace zipsupport {

// Whether the current entry opens with the password: an unencrypted entry
// always does; an encrypted one needs a password whose decrypted header
// ends in the entry's check byte.
bool PasswordFits(unzFile zip, const unz_file_info64& info, const char* password);

// Why an entry could not be read.
enum class EntryFault {
  kNone,
  kWrongPassword,      // encrypted, and the password is missing or does not fit
  kTooLarge,           // the claimed size is not sane for the archive
  kUnsupportedMethod,  // neither stored nor deflated
  kPastEnd,            // its local header or its data run past the archive's end
  kDamaged,            // short, damaged, or failing the checksum
  kNoMemory,
};
// The fault as the text of a message ("wrong password", ...).
const char* EntryFaultText(EntryFault fault);

// Reads the current entry whole into a new zero-terminated malloc'd buffer.
// Null, with the fault said, when the password does not fit, the claimed
// size is not sane for an archive of archiveSize bytes, the entry's local
// header or data run past those bytes (found before any data are read),
// the method is neither stored nor deflated, or the data are short, damaged
// or fail the checksum.
unsigned char* ReadCurrentEntry(unzFile zip, const unz_file_info64& info, const char* password,
                                uint64_t archiveSize, uint32_t* size, EntryFault* fault);

// ReadCurrentEntry in two halves, for entries read together (their
// deciphering done at once by the caller, see ZipCrypto::DecryptTogether):
// the first reads the current entry's stored bytes whole after the same
// checks, the encryption header already checked and deciphered; the second
// takes the deciphered bytes to the entry's data, checked as ReadCurrentEntry
// checks them.
struct StoredEntry {
  unz_file_info64 info{};
  std::vector<unsigned char> body;  // the stored bytes after the encryption header
  bool encrypted = false;
  ZipCrypto crypto{nullptr};        // keyed for body[0] when encrypted
};
bool ReadStoredEntry(unzFile zip, const unz_file_info64& info, const char* password, uint64_t archiveSize,
                     StoredEntry* entry, EntryFault* fault);
unsigned char* FinishStoredEntry(StoredEntry& entry, uint32_t* size, EntryFault* fault);

// Adds an entry: deflated (raw, default level), encrypted when a password
// is given, dated with the given local time. Answers whether it was written.
bool WriteEntry(zipFile zip, const char* name, const void* data, uint32_t length, const char* password,
                const tm& localTime);

}  // namespace zipsupport

#include "engine/resources/ZipEntryCodec.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <vector>

#include "engine/resources/ZipCrypto.h"
#include "engine/resources/ZipSupport.h"

namespace zipsupport {
namespace {

constexpr unsigned long kEncryptedFlag = 0x1;
constexpr unsigned long kDataDescriptorFlag = 0x8;

// The byte the decrypted header must end with: the high byte of the
// checksum, or of the DOS time when the sizes follow the data.
unsigned char CheckByte(const unz_file_info64& info) {
  if (info.flag & kDataDescriptorFlag) return static_cast<unsigned char>((info.dosDate >> 8) & 0xFF);
  return static_cast<unsigned char>((info.crc >> 24) & 0xFF);
}

// Reads exactly count raw bytes of the open entry.
bool ReadRaw(unzFile zip, unsigned char* out, uint64_t count) {
  uint64_t done = 0;
  while (done < count) {
    uint64_t piece = count - done;
    if (piece > (1u << 30)) piece = 1u << 30;
    int n = unzReadCurrentFile(zip, out + done, static_cast<unsigned>(piece));
    if (n <= 0) return false;
    done += static_cast<uint64_t>(n);
  }
  return true;
}

bool OpenRaw(unzFile zip) {
  int method = 0, level = 0;
  return unzOpenCurrentFile2(zip, &method, &level, 1) == UNZ_OK;
}

// Closes the entry opened raw when the read ends, however it ends.
struct OpenEntry {
  unzFile zip;
  ~OpenEntry() { unzCloseCurrentFile(zip); }
};

// Compressed data pass through a buffer of this size on their way to inflate.
constexpr size_t kChunkSize = 16 * 1024;

// Reads the rest of a deflated entry piece by piece, decrypting each piece
// in place and inflating it straight into out, which must end up holding
// exactly outSize bytes. Every byte is read, so a short entry fails even
// when the deflate stream ends early.
bool InflateEntry(unzFile zip, uint64_t remaining, ZipCrypto* crypto, unsigned char* out, uint64_t outSize) {
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  // One spare byte shows data beyond a claimed size of 0.
  unsigned char spare = 0;
  stream.next_out = outSize ? out : &spare;
  stream.avail_out = static_cast<uInt>(outSize ? outSize : 1);
  unsigned char chunk[kChunkSize];
  bool ended = false, ok = true;
  while (ok && remaining > 0) {
    const size_t piece = remaining < kChunkSize ? static_cast<size_t>(remaining) : kChunkSize;
    ok = ReadRaw(zip, chunk, piece);
    remaining -= piece;
    if (!ok || ended) continue;  // bytes after the stream's end are read, not used
    if (crypto) crypto->Decrypt(chunk, piece);
    stream.next_in = chunk;
    stream.avail_in = static_cast<uInt>(piece);
    // On the last piece Z_FINISH spares inflate its sliding window when the
    // stream ends there (the usual case: an entry in a single piece).
    const int r = inflate(&stream, remaining == 0 ? Z_FINISH : Z_NO_FLUSH);
    if (r == Z_STREAM_END) {
      ended = true;
    } else if ((r != Z_OK && r != Z_BUF_ERROR) || stream.avail_in != 0) {
      ok = false;  // damaged, or more output than the claimed size
    }
  }
  ok = ok && ended && stream.total_out == outSize;
  inflateEnd(&stream);
  return ok;
}

}  // namespace

bool PasswordFits(unzFile zip, const unz_file_info64& info, const char* password) {
  if (!(info.flag & kEncryptedFlag)) return true;
  if (!password || !*password || info.compressed_size < ZipCrypto::kHeaderSize) return false;
  if (!OpenRaw(zip)) return false;
  unsigned char header[ZipCrypto::kHeaderSize];
  bool read = ReadRaw(zip, header, sizeof header);
  unzCloseCurrentFile(zip);
  if (!read) return false;
  ZipCrypto crypto(password);
  crypto.Decrypt(header, sizeof header);
  return header[ZipCrypto::kHeaderSize - 1] == CheckByte(info);
}

const char* EntryFaultText(EntryFault fault) {
  switch (fault) {
    case EntryFault::kNone: return "no fault";
    case EntryFault::kWrongPassword: return "wrong password";
    case EntryFault::kTooLarge: return "claimed size too large for the pack";
    case EntryFault::kUnsupportedMethod: return "unsupported compression method";
    case EntryFault::kPastEnd: return "runs past the end of the pack";
    case EntryFault::kDamaged: return "damaged data";
    case EntryFault::kNoMemory: return "out of memory";
  }
  return "unknown fault";
}

namespace {

// The checks every read of an entry starts with, the entry opened raw and,
// when encrypted, its header read and checked with crypto keyed past it.
// On success the entry is left open and *remaining holds the stored bytes
// after the header.
EntryFault OpenChecked(unzFile zip, const unz_file_info64& info, const char* password, uint64_t archiveSize,
                       ZipCrypto* crypto, uint64_t* remaining) {
  const bool encrypted = (info.flag & kEncryptedFlag) != 0;
  if (!SizeIsSane(info.uncompressed_size, archiveSize) || info.compressed_size > archiveSize ||
      info.compressed_size > kMaxEntrySize + (1u << 20)) {
    return EntryFault::kTooLarge;
  }
  if (info.compression_method != 0 && info.compression_method != Z_DEFLATED) return EntryFault::kUnsupportedMethod;
  if (encrypted && (!password || !*password)) return EntryFault::kWrongPassword;
  TakeReadPastEnd();
  if (!OpenRaw(zip)) return TakeReadPastEnd() ? EntryFault::kPastEnd : EntryFault::kDamaged;
  // The local header read tells where the data start: they must end within
  // the archive, which is checked before any of them is read.
  const uint64_t data = unzGetCurrentFileZStreamPos64(zip);
  if (data > archiveSize || info.compressed_size > archiveSize - data) {
    unzCloseCurrentFile(zip);
    return EntryFault::kPastEnd;
  }

  // The encryption header decides whether the password fits before any of
  // the body is read.
  *remaining = info.compressed_size;
  *crypto = ZipCrypto(encrypted ? password : nullptr);
  EntryFault fault = EntryFault::kNone;
  if (encrypted) {
    unsigned char header[ZipCrypto::kHeaderSize];
    if (*remaining < sizeof header || !ReadRaw(zip, header, sizeof header)) {
      fault = EntryFault::kDamaged;
    } else {
      crypto->Decrypt(header, sizeof header);
      if (header[ZipCrypto::kHeaderSize - 1] != CheckByte(info)) fault = EntryFault::kWrongPassword;
      *remaining -= sizeof header;
    }
  }
  if (fault == EntryFault::kNone && info.compression_method == 0 && *remaining != info.uncompressed_size)
    fault = EntryFault::kDamaged;
  if (fault != EntryFault::kNone) unzCloseCurrentFile(zip);
  return fault;
}

}  // namespace

unsigned char* ReadCurrentEntry(unzFile zip, const unz_file_info64& info, const char* password,
                                uint64_t archiveSize, uint32_t* size, EntryFault* fault) {
  *size = 0;
  auto fail = [fault](EntryFault why) -> unsigned char* {
    *fault = why;
    return nullptr;
  };
  const bool encrypted = (info.flag & kEncryptedFlag) != 0;
  ZipCrypto crypto(nullptr);
  uint64_t remaining = 0;
  *fault = OpenChecked(zip, info, password, archiveSize, &crypto, &remaining);
  if (*fault != EntryFault::kNone) return nullptr;
  OpenEntry entry{zip};

  // The only allocation: the caller's buffer, filled in place.
  const uint64_t length = info.uncompressed_size;
  auto* out = static_cast<unsigned char*>(std::malloc(length + 1));
  if (!out) return fail(EntryFault::kNoMemory);
  bool ok;
  if (info.compression_method == 0) {
    ok = ReadRaw(zip, out, length);
    if (ok && encrypted) crypto.Decrypt(out, length);
  } else {
    ok = InflateEntry(zip, remaining, encrypted ? &crypto : nullptr, out, length);
  }
  if (ok) ok = crc32(0L, out, static_cast<uInt>(length)) == info.crc;
  if (!ok) {
    std::free(out);
    return fail(EntryFault::kDamaged);
  }
  out[length] = 0;
  *size = static_cast<uint32_t>(length);
  return out;
}

bool ReadStoredEntry(unzFile zip, const unz_file_info64& info, const char* password, uint64_t archiveSize,
                     StoredEntry* entry, EntryFault* fault) {
  uint64_t remaining = 0;
  *fault = OpenChecked(zip, info, password, archiveSize, &entry->crypto, &remaining);
  if (*fault != EntryFault::kNone) return false;
  OpenEntry open{zip};
  entry->info = info;
  entry->encrypted = (info.flag & kEncryptedFlag) != 0;
  try {
    entry->body.resize(remaining);
  } catch (const std::bad_alloc&) {
    *fault = EntryFault::kNoMemory;
    return false;
  }
  if (!ReadRaw(zip, entry->body.data(), remaining)) {
    *fault = EntryFault::kDamaged;
    return false;
  }
  return true;
}

unsigned char* FinishStoredEntry(StoredEntry& entry, uint32_t* size, EntryFault* fault) {
  *size = 0;
  *fault = EntryFault::kNone;
  const uint64_t length = entry.info.uncompressed_size;
  auto* out = static_cast<unsigned char*>(std::malloc(length + 1));
  if (!out) {
    *fault = EntryFault::kNoMemory;
    return nullptr;
  }
  bool ok = true;
  if (entry.info.compression_method == 0) {
    if (length) std::memcpy(out, entry.body.data(), length);
  } else {
    // The whole stream at once; bytes after its end are not used, as in the
    // piecewise read, and it must fill exactly the claimed size.
    z_stream stream{};
    ok = inflateInit2(&stream, -MAX_WBITS) == Z_OK;
    if (ok) {
      unsigned char spare = 0;
      stream.next_in = entry.body.data();
      stream.avail_in = static_cast<uInt>(entry.body.size());
      stream.next_out = length ? out : &spare;
      stream.avail_out = static_cast<uInt>(length ? length : 1);
      ok = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.total_out == length;
      inflateEnd(&stream);
    }
  }
  if (ok) ok = crc32(0L, out, static_cast<uInt>(length)) == entry.info.crc;
  if (!ok) {
    std::free(out);
    *fault = EntryFault::kDamaged;
    return nullptr;
  }
  out[length] = 0;
  *size = static_cast<uint32_t>(length);
  return out;
}

bool WriteEntry(zipFile zip, const char* name, const void* data, uint32_t length, const char* password,
                const tm& localTime) {
  const bool encrypt = password && *password;
  uLong crc = crc32(0L, static_cast<const Bytef*>(data), length);

  // Deflate the whole entry, leaving room for the encryption header.
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return false;
  std::vector<unsigned char> body(ZipCrypto::kHeaderSize + deflateBound(&stream, length));
  stream.next_in = static_cast<Bytef*>(const_cast<void*>(data));
  stream.avail_in = length;
  stream.next_out = body.data() + ZipCrypto::kHeaderSize;
  stream.avail_out = static_cast<uInt>(body.size() - ZipCrypto::kHeaderSize);
  int r = deflate(&stream, Z_FINISH);
  uLong packed = stream.total_out;
  deflateEnd(&stream);
  if (r != Z_STREAM_END) return false;
  body.resize(ZipCrypto::kHeaderSize + packed);

  unsigned char* start = body.data() + ZipCrypto::kHeaderSize;
  size_t total = packed;
  if (encrypt) {
    // Ten random bytes, then the checksum's two high bytes for the check.
    std::random_device random;
    for (size_t i = 0; i < ZipCrypto::kHeaderSize - 2; ++i) body[i] = static_cast<unsigned char>(random());
    body[10] = static_cast<unsigned char>((crc >> 16) & 0xFF);
    body[11] = static_cast<unsigned char>((crc >> 24) & 0xFF);
    ZipCrypto crypto(password);
    crypto.Encrypt(body.data(), body.size());
    start = body.data();
    total = body.size();
  }

  zip_fileinfo info{};
  info.tmz_date.tm_year = static_cast<uInt>(localTime.tm_year + 1900);
  info.tmz_date.tm_mon = static_cast<uInt>(localTime.tm_mon);
  info.tmz_date.tm_mday = static_cast<uInt>(localTime.tm_mday);
  info.tmz_date.tm_hour = static_cast<uInt>(localTime.tm_hour);
  info.tmz_date.tm_min = static_cast<uInt>(localTime.tm_min);
  info.tmz_date.tm_sec = static_cast<uInt>(localTime.tm_sec);
  // Raw mode: the bytes are written as given; the encrypted flag is set
  // through the flag base since the library is not asked to encrypt.
  if (zipOpenNewFileInZip4_64(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION,
                              1, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                              encrypt ? kEncryptedFlag : 0, 0) != ZIP_OK) {
    return false;
  }
  bool ok = total == 0 || zipWriteInFileInZip(zip, start, static_cast<unsigned>(total)) == ZIP_OK;
  if (zipCloseFileInZipRaw64(zip, length, crc) != ZIP_OK) ok = false;
  return ok;
}

}  // namespace zipsupport

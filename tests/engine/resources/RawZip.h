#pragma once
// Writes zip bytes by hand for the hostile-pack tests: entries deflated
// with zlib, and central directory records that may name any local header
// (several records sharing one header make overlapping entries) or repeat
// a name.

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

class RawZip {
 public:
  // Adds a local header with its data stored as it is; answers its index.
  size_t AddStored(const std::string& name, const std::string& data) {
    Local local{name, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()),
                                                  static_cast<uInt>(data.size()))),
                static_cast<uint32_t>(data.size()), static_cast<uint32_t>(data.size()),
                static_cast<uint32_t>(bytes_.size()), 0};
    bytes_ += Header(0x04034b50, local, false);
    bytes_ += name;
    bytes_ += data;
    locals_.push_back(local);
    return locals_.size() - 1;
  }
  // Adds a local header with its deflated data; answers its index.
  size_t AddData(const std::string& name, const std::string& data) {
    std::string packed(compressBound(static_cast<uLong>(data.size())) + 16, '\0');
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(packed.data());
    z.avail_out = static_cast<uInt>(packed.size());
    deflate(&z, Z_FINISH);
    packed.resize(z.total_out);
    deflateEnd(&z);
    Local local{name, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()),
                                                  static_cast<uInt>(data.size()))),
                static_cast<uint32_t>(packed.size()), static_cast<uint32_t>(data.size()),
                static_cast<uint32_t>(bytes_.size()), 8};
    bytes_ += Header(0x04034b50, local, false);
    bytes_ += name;
    bytes_ += packed;
    locals_.push_back(local);
    return locals_.size() - 1;
  }
  // A directory record for a local header, under a name of the same length
  // (the end record's count keeps the low 16 bits of the records' number),
  // with an entry comment after the name when one is given.
  void AddRecord(size_t local, const std::string& name, const std::string& comment = "") {
    records_.push_back({local, name, comment});
  }

  std::string Bytes() const {
    std::string zip = bytes_;
    const size_t start = zip.size();
    for (const Record& record : records_) {
      Local local = locals_[record.local];
      local.name = record.name;
      zip += Header(0x02014b50, local, true, record.comment.size());
      zip += record.name;
      zip += record.comment;
    }
    const size_t size = zip.size() - start;
    Put(zip, 0x06054b50, 4);
    Put(zip, 0, 4);
    Put(zip, records_.size(), 2);
    Put(zip, records_.size(), 2);
    Put(zip, size, 4);
    Put(zip, start, 4);
    Put(zip, 0, 2);
    return zip;
  }

 private:
  struct Local {
    std::string name;
    uint32_t crc, packed, size, offset;
    uint16_t method;  // 0 stored, 8 deflated
  };
  struct Record {
    size_t local;
    std::string name;
    std::string comment;
  };

  static void Put(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  }
  // A local (or, with central set, a directory) header without its name.
  static std::string Header(uint32_t signature, const Local& local, bool central, size_t comment = 0) {
    std::string h;
    Put(h, signature, 4);
    if (central) Put(h, 20, 2);  // made by
    Put(h, 20, 2);               // needed
    Put(h, 0, 2);                // flags
    Put(h, local.method, 2);
    Put(h, 0, 4);                // time and date
    Put(h, local.crc, 4);
    Put(h, local.packed, 4);
    Put(h, local.size, 4);
    Put(h, local.name.size(), 2);
    Put(h, 0, 2);  // extra
    if (central) {
      Put(h, comment, 2);
      Put(h, 0, 2);  // disk
      Put(h, 0, 2);  // internal attributes
      Put(h, 0, 4);  // external attributes
      Put(h, local.offset, 4);
    }
    return h;
  }

  std::string bytes_;
  std::vector<Local> locals_;
  std::vector<Record> records_;
};

}  // namespace testing_support

// Reading resource indexes and building packs from them.
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/resources/XmlParser.h"
#include "engine/resources/ArchiveFile.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ResourceManager.h"
#include "platform/FileSystem.h"

namespace {

constexpr int kExact = 1;
// The position in this array is the resource type number passed to IsListed, ResTypeName and
// FileResInfo, so the order must match the type constants. "package" is absent because packs are
// attached, not listed as resources.
constexpr const char* kKindElements[kResTypeCount] = {"resource", "texture", "animate", "effect", "stream"};
constexpr const char* kInvalidEntry = "RM => 加载资源信息失败, 无效的文件名或无效的资源名.";

// The folder part of a path, with its trailing separator ("" for none).
std::string FolderOf(const char* path) {
  // Remembers the place just after the last separator seen: "ui/skin/index.xml" gives "ui/skin/",
  // and "index.xml" gives an empty text that can still be joined in front of a file name.
  const char* end = nullptr;
  for (const char* p = path; *p; ++p) {
    if (*p == '/' || *p == '\\') end = p + 1;
  }
  return end ? std::string(path, end) : std::string();
}

// A path an index may name: relative, without a drive and without ".." parts,
// so that it stays inside the index's folder (or the base folder for packs).
bool IsContainedPath(const char* path) {
  // Null and empty paths fail as well, so callers can pass a missing attribute straight in.
  if (!path || !*path || *path == '/' || *path == '\\' || std::strchr(path, ':')) return false;
  const char* part = path;
  for (const char* p = path;; ++p) {
    // The end of the text closes a part just as a separator does, so a final ".." is caught:
    // "a/.." has a last part of length 2 and is refused, while "a/..b" has one of length 3 and
    // passes.
    if (*p == '/' || *p == '\\' || *p == 0) {
      if (p - part == 2 && part[0] == '.' && part[1] == '.') return false;
      if (*p == 0) return true;
      part = p + 1;
    }
  }
}

// Parsers are given back through Release, not delete; this lets each early return below do so by
// itself.
struct ParserDeleter {
  void operator()(IXmlParser* parser) const {
    if (parser) parser->Release();
  }
};
using ParserPtr = std::unique_ptr<IXmlParser, ParserDeleter>;

}  // namespace

// Reads one "resources" element: its namespace, then its packs, then its entries kind by kind.
// False means that the whole index must stop, which happens for an illegal name or when memory
// runs out. Other bad entries are logged and skipped. Entries filed before a false answer are not
// taken back here.
bool ResourceManager::ReadIndexElement(IXmlParser* parser, const void* element, const std::string& folder,
                                       const char* password, int loadedAtOnce) {
  const char* space = parser->GetAttribute(element, "name", nullptr, kExact);
  // A missing and an empty name attribute both put the resources into the global namespace.
  if (!space || !*space) space = kGlobalNamespace;
  if (!IsPlainResourceName(space)) {
    WriteLog(kLogToFile, "RM => Resources in the name contains illegal characters. Resource Name Space = \"%s\".", space);
    WriteLog(kLogToFile, "RM => Remark: Each identifier is a nonempty sequence of letters.");
    return false;
  }
  // Packs come first wherever they stand in the element, so they are attached before the first
  // resource is filed.
  for (XmlHandle pack = parser->FirstChild(element, "package", kExact); pack;
       pack = parser->NextSibling(pack, "package", kExact)) {
    const char* file = parser->GetAttribute(pack, "filename", "", kExact);
    if (!IsContainedPath(file)) {
      WriteLog(kLogToFile, "%s", kInvalidEntry);
      continue;
    }
    // Pack paths go through ResolvePath, unlike resource files below, which are joined to the
    // index's own folder.
    std::string path = ResolvePath(file);
    // AttachPack also answers 0 for a pack that is already attached, so this is logged but does
    // not stop the index.
    if (!AttachPack(path.c_str(), password, 0)) WriteLog(kLogToFile, "RM => Can't attach pack from \"%s\".", path.c_str());
  }
  for (int type = 0; type < kResTypeCount; ++type) {
    const char* kind = kKindElements[type];
    for (XmlHandle node = parser->FirstChild(element, kind, kExact); node;
         node = parser->NextSibling(node, kind, kExact)) {
      const char* file = parser->GetAttribute(node, "filename", "", kExact);
      const char* resName = parser->GetAttribute(node, "resname", "", kExact);
      // A bad entry is skipped alone; the later entries of its kind still count.
      if (!*resName || !IsContainedPath(file)) {
        WriteLog(kLogToFile, "%s", kInvalidEntry);
        continue;
      }
      if (!IsPlainResourceName(resName)) {
        WriteLog(kLogToFile, "RM => Resources in the name contains illegal characters.");
        WriteLog(kLogToFile, "RM => RESNAME: \"%s\", FILENAME: \"%s\".", resName, file);
        WriteLog(kLogToFile, "RM => Remark: Each identifier is a nonempty sequence of letters.");
        return false;
      }
      // Namespace "ui" and resname "button" make "ui.button". The length limit below applies to
      // this full name, so a long namespace leaves less room for the rest.
      const std::string fullName = std::string(space) + "." + resName;
      const std::string path = folder + file;
      if (fullName.size() > kMaxResourceName || path.size() > kMaxPathLength) {
        WriteLog(kLogToFile, "%s", kInvalidEntry);
        continue;
      }
      // The first entry with a given type and full name wins; a later one is logged and dropped,
      // so the order of entries in the index matters.
      if (IsListed(type, fullName)) {
        WriteLog(kLogToFile, "RM => 资源管理器中存在同名资源.");
        WriteLog(kLogToFile, "RM => RESTYPE: \"%s\", RESNAME: \"%s\", FILENAME: \"%s\".", ResTypeName(type),
                 fullName.c_str(), path.c_str());
        continue;
      }
      std::unique_ptr<ResInfo> info(new (std::nothrow) ResInfo());
      if (!info) {
        WriteLog(kLogToFile, "RM => 资源管理器构建资源信息失败.");
        WriteLog(kLogToFile, "RM => RESNAME: \"%s\", FILENAME: \"%s\".", fullName.c_str(), path.c_str());
        return false;
      }
      info->fileName = path;
      FileResInfo(type, fullName, info, loadedAtOnce);
    }
  }
  return true;
}

// With a nonzero size, source is the index text itself; with size 0 it is the path of an index
// file. A 0 answer can come after part of the index has already been filed.
int ResourceManager::LoadResourceIndex(const char* source, uint32_t size, const char* password, int loadedAtOnce) {
  // Refused before anything is parsed, so the load in progress is not disturbed.
  if (busy_) {
    WriteLog(kLogToFile, "RM => Can't load a resource index while resources are loading.");
    return 0;
  }
  if (!source) return 0;
  const char* indexName = size != 0 ? "MEMORY" : source;
  ParserPtr parser(CreateXmlParser());
  if (!parser) {
    WriteLog(kLogToFile, "RM => Can't create xml parser. RESINDEX = \"%s\".", indexName);
    return 0;
  }
  const int parsed = size != 0 ? parser->Parse(source, size, 0) : parser->LoadFile(source, 0);
  if (!parsed) {
    WriteLog(kLogToFile, "RM => Can't load resource list. #%s.", parser->GetLastError());
    if (size != 0) WriteLog(kLogToFile, "RM => RESINDEX: MEMORY");
    else WriteLog(kLogToFile, "RM => RESINDEX: \"%s\".", source);
    return 0;
  }
  XmlHandle element = parser->FirstElement("resources", kExact);
  if (!element) {
    WriteLog(kLogToFile, "RM => XML Loading document parser failure. [resources note error]");
    return 0;
  }
  // An index from memory has no folder, so its file names are used as they stand; one read from
  // "ui/index.xml" gets "ui/" put before each of them.
  const std::string folder = size != 0 ? std::string() : FolderOf(source);
  // There is no return between setting and clearing busy_. An early exit added in between must
  // clear it, or later calls would all be refused.
  busy_ = true;
  bool ok = true;
  // An index may hold several "resources" elements, each with its own namespace; the first that
  // fails ends the loop.
  for (; element && ok; element = parser->NextSibling(element, "resources", kExact)) {
    ok = ReadIndexElement(parser.get(), element, folder, password, loadedAtOnce);
  }
  busy_ = false;
  return ok ? 1 : 0;
}

// Loads an index from inside a package, which may be a plain folder or a zip pack. For a folder
// the index is read by path, so its files are looked for under that folder. For a pack it is read
// from memory, so its files keep names relative to the pack's root.
int ResourceManager::AttachPackageIndex(const char* packagePath, const char* password, const char* indexName) {
  if (!packagePath || !*packagePath || !IsContainedPath(indexName)) {
    WriteLog(kLogToFile, "RM => Can't attach a package index: no package or no index name inside it.");
    return 0;
  }
  const std::string package = ResolvePath(packagePath);
  if (platform::DirectoryExists(package)) {
    const std::string index = package + "/" + indexName;
    if (!LoadResourceIndex(index.c_str(), 0, password, 0)) {
      WriteLog(kLogToFile, "RM => Can't load the index \"%s\" of the package \"%s\".", indexName, package.c_str());
      return 0;
    }
    return 1;
  }
  // A pack attached before (AttachPack refuses it again) is read all the same.
  const int attached = AttachPack(package.c_str(), password, 0);
  uint32_t size = 0;
  // The search is limited to this pack, so an index of the same name in a pack attached earlier
  // cannot be picked up instead.
  unsigned char* index = LoadFromPacks(indexName, &size, package.c_str());
  // With no index, attached separates the two failures: 0 is reported here as a pack that could
  // not be attached, while 1 means the pack opened but gave no index, which is reported below. In
  // that second case the pack stays attached.
  if (!index && !attached) {
    WriteLog(kLogToFile, "RM => Can't attach pack from \"%s\".", package.c_str());
    return 0;
  }
  const int loaded = index != nullptr && LoadResourceIndex(reinterpret_cast<const char*>(index), size, password, 0);
  // Freed only now because the parser read from this buffer; that parser is gone once
  // LoadResourceIndex has returned.
  FreeFileBuffer(index);
  if (!loaded)
    WriteLog(kLogToFile, "RM => Can't load the index \"%s\" of the package \"%s\".", indexName, package.c_str());
  return loaded;
}

// Packs an index together with the files it names. Entries keep the names written in the index, so
// the same index resolves them inside the pack. Files of "package" elements are not included.
int ResourceManager::BuildResourcePack(const char* packPath, const char* password, const char* indexPath,
                                       const PackFileReport& report) {
  if (!packPath || !indexPath) return 0;
  ParserPtr parser(CreateXmlParser());
  if (!parser) {
    WriteLog(kLogToFile, "RM => Can't create xml parser.");
    WriteLog(kLogToFile, "RM => RESINDEX: \"%s\".", indexPath);
    return 0;
  }
  if (!parser->LoadFile(indexPath, 0)) {
    WriteLog(kLogToFile, "RM => Can't load resource list. #%s.", parser->GetLastError());
    WriteLog(kLogToFile, "RM => RESINDEX: \"%s\".", indexPath);
    return 0;
  }
  // The archive is given back through Release on each way out, including the early returns.
  std::unique_ptr<IArchive, void (*)(IArchive*)> pack(CreateArchiveFile(), [](IArchive* a) {
    if (a) a->Release();
  });
  if (!pack || !pack->Open(packPath, password, 1)) {
    WriteLog(kLogToFile, "RM => Can't create pack parser. PACKAGE = \"%s\".", packPath);
    return 0;
  }
  auto tell = [&](const char* kind, const char* file, PackFileOutcome outcome) {
    if (report) report(kind, file, outcome);
  };
  // A file that cannot be added is reported and the build goes on, so the caller learns of single
  // failures only through report.
  auto add = [&](const char* kind, const char* entry, const std::string& path) {
    tell(kind, entry, pack->AddFile(entry, path.c_str()) ? PackFileOutcome::kAdded : PackFileOutcome::kFailed);
  };
  const std::string folder = FolderOf(indexPath);
  // Skipping the folder part stores the index under its bare name at the pack's root:
  // "ui/index.xml" is added as "index.xml".
  add("index", indexPath + folder.size(), indexPath);
  for (XmlHandle element = parser->FirstElement("resources", kExact); element;
       element = parser->NextSibling(element, "resources", kExact)) {
    for (const char* kind : kKindElements) {
      for (XmlHandle node = parser->FirstChild(element, kind, kExact); node;
           node = parser->NextSibling(node, kind, kExact)) {
        const char* file = parser->GetAttribute(node, "filename", "", kExact);
        // The same path rule as when loading, so an entry that loading would skip is not packed
        // either.
        if (!IsContainedPath(file)) {
          WriteLog(kLogToFile, "%s", kInvalidEntry);
          tell(kind, file, PackFileOutcome::kRefused);
          continue;
        }
        // The entry name stays relative while the bytes come from beside the index: "tex/a.png" in
        // "ui/index.xml" is read from "ui/tex/a.png".
        add(kind, file, folder + file);
      }
    }
  }
  // The answer is that of closing the archive, not a sum of the single files' outcomes.
  return pack->Close(nullptr);
}

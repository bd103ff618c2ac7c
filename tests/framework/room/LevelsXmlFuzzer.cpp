// config/Levels.xml from anywhere: the parse and the three tables must never
// crash or leak, and a title looked up at each bound, just past it and at
// the extremes is that of the first entry whose bound holds the value, else
// the table's "+" title.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/resources/XmlParser.h"
#include "framework/room/LevelTable.h"

namespace {

const std::string& ReferenceTitle(const LevelTable& table, int64_t value, const std::string& fallback)
{
    for (const LevelTable::Entry& entry : table.Entries())
        if (value <= entry.bound)
            return entry.title;
    return fallback;
}

void CheckTable(const LevelTable& table)
{
    const std::string& fallback = table.Title(std::numeric_limits<int64_t>::max());
    std::vector<int64_t> values{std::numeric_limits<int64_t>::min(), 0, std::numeric_limits<int64_t>::max()};
    for (const LevelTable::Entry& entry : table.Entries()) {
        values.push_back(entry.bound);
        if (entry.bound < std::numeric_limits<int64_t>::max())
            values.push_back(entry.bound + 1);
    }
    for (int64_t value : values)
        if (table.Title(value) != ReferenceTitle(table, value, fallback))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static IXmlParser* parser = CreateXmlParser();
    if (parser == nullptr || size > UINT32_MAX)
        return 0;
    parser->Parse(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size), 0);
    LoadLevels(*parser);
    const LevelTables& tables = Levels();
    CheckTable(tables.score);
    CheckTable(tables.wealth);
    CheckTable(tables.experience);
    return 0;
}

/*
 * Fills three title tables from a level file and looks titles up in them by value. LoadLevelsFile
 * parses the file and hands it to LoadLevels, which empties the shared tables before reading one
 * group into each. Lookups go by file order, so the bounds must ascend in the file for each entry
 * to be reachable.
 */
#include "framework/room/LevelTable.h"

#include <cstring>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/resources/XmlParser.h"
#include "framework/room/PlayerInfo.h"

namespace {

constexpr int kExact = 1;

void LoadTable(IXmlParser& parser, XmlHandle levels, const char* name, LevelTable& table)
{
    XmlHandle group = parser.FirstChild(levels, name, kExact);
    if (group == nullptr)
        return;
    for (XmlHandle level = parser.FirstChild(group, "level", kExact); level != nullptr;
         level = parser.NextSibling(level, "level", kExact)) {
        const char* max = parser.GetAttribute(level, "max", "0", kExact);
        const char* title = parser.GetAttribute(level, "name", "", kExact);
        // The "+" entry has no bound and may stand anywhere in its group; if there are several,
        // the last one counts.
        if (std::strcmp(max, "+") == 0) {
            table.SetDefault(title);
            continue;
        }
        // A bound that is not a number reads as 0, as a missing one does.
        table.Add(ParseInt64Text(max), title);
    }
}

} // namespace

void LevelTable::Clear()
{
    entries_.clear();
    default_.clear();
}

// With bounds 100 and 500, the value 100 gets the first title, 101 the second and 501 the default.
// The reference stays valid only until the table is next changed.
const std::string& LevelTable::Title(int64_t value) const
{
    for (const Entry& entry : entries_)
        if (value <= entry.bound)
            return entry.title;
    return default_;
}

LevelTables& Levels()
{
    static LevelTables tables;
    return tables;
}

void LoadLevels(IXmlParser& parser)
{
    LevelTables& tables = Levels();
    // Clearing comes before the root is looked up, so a file without "levels" leaves no old titles
    // behind.
    tables.score.Clear();
    tables.wealth.Clear();
    tables.experience.Clear();
    XmlHandle levels = parser.FirstElement("levels", kExact);
    if (levels == nullptr)
        return;
    LoadTable(parser, levels, "levelname", tables.score);
    LoadTable(parser, levels, "levelrich", tables.wealth);
    LoadTable(parser, levels, "levelexp", tables.experience);
}

void LoadLevelsFile(const char* path)
{
    IXmlParser* parser = CreateXmlParser();
    if (parser == nullptr)
        return;
    if (!parser->LoadFile(ResolvePath(path).c_str(), 0))
        WriteLog(kLogToFile, "LoadLevels => %s can't be read; level titles stay empty", path);
    // Runs after a failed read too, since this call is what empties the tables.
    LoadLevels(*parser);
    parser->Release();
}

#pragma once
// Level titles: three tables (score, wealth, experience) read once from
// config\Levels.xml. A value's title is that of the first entry, in file
// order, whose bound is at least the value; past every entry, the table's
// "+" title (empty without one).
#include <cstdint>
#include <string>
#include <vector>

class IXmlParser;

class LevelTable {
public:
    struct Entry {
        int64_t bound;
        std::string title;
    };

    void Clear();
    void Add(int64_t bound, std::string title) { entries_.push_back({bound, std::move(title)}); }
    void SetDefault(std::string title) { default_ = std::move(title); }
    const std::string& Title(int64_t value) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::string default_;
};

struct LevelTables {
    LevelTable score;       // "levelname"
    LevelTable wealth;      // "levelrich"
    LevelTable experience;  // "levelexp"
};

// The program's three tables.
LevelTables& Levels();

// Empties the three tables and fills them from a parsed level file; a
// missing element leaves its table empty.
void LoadLevels(IXmlParser& parser);
// Parses the file (relative paths against the executable's folder) and
// loads it; a file that cannot be read leaves the tables empty, logged.
void LoadLevelsFile(const char* path);

inline constexpr const char kLevelsFile[] = "config\\Levels.xml";

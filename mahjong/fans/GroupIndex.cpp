/*
 * Keeps one entry per distinct face list with its number of groups. Build replaces the whole
 * index, and the queries scan the entries in order; groups of type MeldWildSet only raise
 * special_.
 */
#include "mahjong/fans/GroupIndex.h"

#include <algorithm>
#include <string>

#include "mahjong/rules/TileText.h"

void GroupIndex::Clear()
{
    entries_.clear();
    special_ = 0;
}

void GroupIndex::Build(const MeldList& first, const MeldList& second)
{
    Clear();
    for (const MahMeld& group : first)
        Add(group);
    for (const MahMeld& group : second)
        Add(group);
}

void GroupIndex::Add(const MahMeld& group)
{
    if (group.type == MeldWildSet) {
        ++special_;
        return;
    }
    for (Entry& entry : entries_) {
        // The meld type is not compared, so groups of different types with equal faces share one
        // entry.
        if (entry.faces == group.faces) {
            ++entry.count;
            return;
        }
    }
    entries_.push_back({group.faces, 1});
}

std::int16_t GroupIndex::CountLike(const TileList& faces) const
{
    for (const Entry& entry : entries_) {
        if (entry.faces == faces)
            return entry.count;
    }
    return 0;
}

void GroupIndex::ListTiles(std::vector<TileList>& out) const
{
    // The keys point into entries_ instead of copying the tiles, which works because entries_ does
    // not change until the lists are copied out.
    std::vector<std::pair<std::string, const TileList*>> keyed;
    keyed.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        std::string text;
        FormatTileList(entry.faces, text);
        keyed.emplace_back(std::move(text), &entry.faces);
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    out.clear();
    for (const auto& [text, faces] : keyed)
        out.push_back(*faces);
}

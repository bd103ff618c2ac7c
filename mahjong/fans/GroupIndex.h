#pragma once

#include <cstdint>
#include <vector>

#include "mahjong/rules/MahMeld.h"

// Counts the loaded groups by the tiles they stand for (their faces), so
// that the checkers' many "how many groups look like this" questions are one
// short scan. Groups of three wild tiles (type 10) are not indexed; they are
// only counted apart. Two tile lists are alike when they hold the same bytes
// in the same order.
class GroupIndex {
public:
    void Build(const MeldList& first, const MeldList& second);
    void Clear();

    std::int16_t CountLike(const TileList& faces) const;
    // Each distinct faces list once, in ascending order of its tile-list
    // text (17'17'17 before 18'19'20, 100 before 17).
    void ListTiles(std::vector<TileList>& out) const;
    std::int16_t SpecialCount() const { return special_; }

private:
    struct Entry {
        TileList faces;
        std::int16_t count = 0;
    };

    void Add(const MahMeld& group);

    std::vector<Entry> entries_;
    std::int16_t special_ = 0;
};

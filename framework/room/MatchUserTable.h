#pragma once
// The users of the tournament's match list, keyed by their whole 64-bit id
// (high half, then low half, both unsigned), as the server reports them one
// record at a time.
#include <cstdint>
#include <map>
#include <vector>

#include "framework/room/MatchRecords.h"

class MatchUserTable {
public:
    // Present: add or replace the user; absent: remove it if listed.
    void Apply(const MatchPlayerRecord& record);
    void Clear() { users_.clear(); }
    const MatchPlayerRecord* Find(uint64_t id) const;
    size_t Size() const { return users_.size(); }
    // Every user by ascending rank (signed); equal ranks keep table order,
    // so the list reads the same on every rebuild.
    std::vector<const MatchPlayerRecord*> ByRank() const;

private:
    std::map<uint64_t, MatchPlayerRecord> users_;
};

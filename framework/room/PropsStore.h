#pragma once
// The props data of every player the server has reported, keyed by the
// player's id pair (ordered by bid, then nid). Entries are made by the
// props replies and live until the store is cleared or destroyed.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "framework/room/PropsRecords.h"

struct PropsStoreEntry {
    uint32_t bid;
    uint32_t nid;
    uint32_t ingots;
    uint32_t attribute1;
    uint32_t attribute2;
    uint8_t attributeCount;
    uint32_t attributes[kPropsAttributeRoom];
    uint8_t ownedCount;
    uint32_t ownedIds[kPropsOwnedRoom];
    uint32_t ownedCounts[kPropsOwnedRoom];
    uint8_t timedCount;
    uint32_t timedIds[kPropsTimedRoom];
    uint32_t timedValues[kPropsTimedRoom];
};

class PropsStore {
public:
    PropsStore() = default;
    virtual ~PropsStore() = default;
    PropsStore(const PropsStore&) = delete;
    PropsStore& operator=(const PropsStore&) = delete;

    virtual PropsStoreEntry* Find(uint32_t nid, uint32_t bid);
    // A new zeroed entry, or null when the key is taken (the entry stays).
    PropsStoreEntry* Insert(uint32_t nid, uint32_t bid);
    // Every field from the ingot balance on; the entry is made when absent.
    PropsStoreEntry* Set(uint32_t bid, uint32_t nid, const PropsDataRecord& record);
    PropsStoreEntry* UpdateAttributes(const AttUpdateRecord& record);
    PropsStoreEntry* UpdateTimedProps(const TimePropsRecord& record);
    // Lowers the balance and the count of every owned entry of that id
    // (wrapping as the server's counts do); null when the player is absent.
    PropsStoreEntry* ApplyUse(uint32_t nid, uint32_t bid, uint32_t propId, uint32_t countUsed, uint32_t ingotsSpent);
    void Clear() { entries_.clear(); }
    size_t Size() const { return entries_.size(); }

private:
    PropsStoreEntry* FindOrInsert(uint32_t nid, uint32_t bid);

    std::map<std::pair<uint32_t, uint32_t>, std::unique_ptr<PropsStoreEntry>> entries_;
};

/*
 * Holds one entry per player and folds the props replies into it. Set, UpdateAttributes and
 * UpdateTimedProps make a missing entry and replace just the part their reply carries, while
 * ApplyUse subtracts from an entry that must already exist. Entries sit behind unique_ptr, so a
 * returned pointer survives later insertions and dies with Clear or the store.
 */
#include "framework/room/PropsStore.h"

#include <algorithm>
#include <cstring>

PropsStoreEntry* PropsStore::Find(uint32_t nid, uint32_t bid)
{
    const auto it = entries_.find({bid, nid});
    return it != entries_.end() ? it->second.get() : nullptr;
}

PropsStoreEntry* PropsStore::Insert(uint32_t nid, uint32_t bid)
{
    auto [it, inserted] = entries_.try_emplace({bid, nid});
    if (!inserted)
        return nullptr;
    it->second = std::make_unique<PropsStoreEntry>();
    // Works because the entry is plain data; a member such as std::string would be corrupted by
    // this.
    std::memset(it->second.get(), 0, sizeof(PropsStoreEntry));
    it->second->bid = bid;
    it->second->nid = nid;
    return it->second.get();
}

PropsStoreEntry* PropsStore::FindOrInsert(uint32_t nid, uint32_t bid)
{
    if (PropsStoreEntry* entry = Find(nid, bid))
        return entry;
    // Insert answers null for a taken key, which the missed Find has ruled out, so the updates
    // below use the result without a null test. An override of Find must keep this true.
    return Insert(nid, bid);
}

// Takes bid before nid, unlike Find and ApplyUse; both are uint32_t, so a swap would compile
// unnoticed. The record's flag is not stored.
PropsStoreEntry* PropsStore::Set(uint32_t bid, uint32_t nid, const PropsDataRecord& record)
{
    PropsStoreEntry* entry = FindOrInsert(nid, bid);
    entry->ingots = record.ingots;
    entry->attribute1 = record.attribute1;
    entry->attribute2 = record.attribute2;
    // The counts were checked against the room when the record was read;
    // the min keeps a record made elsewhere inside its arrays too.
    entry->attributeCount = std::min<uint8_t>(record.attributeCount, kPropsAttributeRoom);
    // Copies the whole array, not just the counted part; both sides are sized by the same room
    // constant.
    std::memcpy(entry->attributes, record.attributes, sizeof entry->attributes);
    entry->ownedCount = std::min<uint8_t>(record.ownedCount, kPropsOwnedRoom);
    std::memcpy(entry->ownedIds, record.ownedIds, sizeof entry->ownedIds);
    std::memcpy(entry->ownedCounts, record.ownedCounts, sizeof entry->ownedCounts);
    entry->timedCount = std::min<uint8_t>(record.timedCount, kPropsTimedRoom);
    std::memcpy(entry->timedIds, record.timedIds, sizeof entry->timedIds);
    std::memcpy(entry->timedValues, record.timedValues, sizeof entry->timedValues);
    return entry;
}

PropsStoreEntry* PropsStore::UpdateAttributes(const AttUpdateRecord& record)
{
    // Balance and lists of owned and timed props keep their values, or are zero in a new entry.
    PropsStoreEntry* entry = FindOrInsert(record.nid, record.bid);
    entry->attribute1 = record.attribute1;
    entry->attribute2 = record.attribute2;
    entry->attributeCount = std::min<uint8_t>(record.attributeCount, kPropsAttributeRoom);
    std::memcpy(entry->attributes, record.attributes, sizeof entry->attributes);
    return entry;
}

PropsStoreEntry* PropsStore::UpdateTimedProps(const TimePropsRecord& record)
{
    PropsStoreEntry* entry = FindOrInsert(record.nid, record.bid);
    // The list is replaced, not merged, so a reply with count 0 empties it.
    entry->timedCount = std::min<uint8_t>(record.timedCount, kPropsTimedRoom);
    std::memcpy(entry->timedIds, record.timedIds, sizeof entry->timedIds);
    std::memcpy(entry->timedValues, record.timedValues, sizeof entry->timedValues);
    return entry;
}

PropsStoreEntry* PropsStore::ApplyUse(uint32_t nid, uint32_t bid, uint32_t propId, uint32_t countUsed,
                                      uint32_t ingotsSpent)
{
    PropsStoreEntry* entry = Find(nid, bid);
    // No entry is made here, since a subtraction needs a known starting balance.
    if (entry == nullptr)
        return nullptr;
    entry->ingots -= ingotsSpent;
    // 5 owned less 2 used leaves 3. An entry that reaches 0 stays in the list, and ownedCount does
    // not change.
    for (uint8_t i = 0; i < entry->ownedCount; ++i)
        if (entry->ownedIds[i] == propId)
            entry->ownedCounts[i] -= countUsed;
    return entry;
}

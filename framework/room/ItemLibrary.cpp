/*
 * Reads props XML into two maps, one of prices and one of definitions, and joins them with the
 * player's own counts to fill the prop views. Both loaders end in ReadDocument, which sends each
 * element to the map its group stands for. Own data arrives as a record or from the store, and
 * both ways pass through SetOwnProps, which limits the counts and refreshes the views. Loading XML
 * does not refresh them, so the caller does that afterwards.
 */
#include "framework/room/ItemLibrary.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "framework/room/PropsStore.h"
#include "framework/uiGameFramework.h"
#include "platform/FileSystem.h"
#include "ui/binding/LayoutDocument.h"
#include "ui/controls/ItemIconFolder.h"
#include "ui/controls/StrUtil.h"
#include "ui/controls/uiPropPanel.h"
#include "ui/controls/uiPropView.h"

namespace {

std::string Attribute(const TiXmlElement& element, const char* name)
{
    // A missing attribute comes back as null, from which a std::string must not be built.
    const char* value = element.Attribute(name);
    return value != nullptr ? value : "";
}

// A key attribute read as a decimal number the way the C library does.
uint32_t KeyOf(const std::string& text) { return static_cast<uint32_t>(StrUtil::ToInt(text)); }

bool IsNamed(const TiXmlElement& element, const char* name) { return std::strcmp(element.Value(), name) == 0; }

} // namespace

// Zeroed counts make each prop read as not owned until the first record arrives.
ItemLibrary::ItemLibrary() { std::memset(&own_, 0, sizeof own_); }

int ItemLibrary::SetFramework(uiGameFramework* framework)
{
    framework_ = framework;
    // A finder that was set earlier stays in use. The lambda holds the bare pointer, so the
    // framework must outlive its calls.
    if (framework != nullptr && !finder_)
        finder_ = [framework](const char* module, const char* keyword) {
            return framework->FindControl(module, keyword);
        };
    return 1;
}

int ItemLibrary::SetIconFolder(const char* path)
{
    const std::string resolved = ResolvePath(path != nullptr ? path : "");
    // A plain file at that path is accepted as well as a folder.
    if (!platform::DirectoryExists(resolved) && !platform::FileExists(resolved))
        return 0;
    SetItemIconFolder(resolved.c_str());
    return 1;
}

int ItemLibrary::LoadPropsXml(const char* file)
{
    LayoutDocument document;
    return document.Load(file) ? ReadDocument(document) : 0;
}

int ItemLibrary::LoadPropsText(const char* bytes, size_t size)
{
    LayoutDocument document;
    return document.Parse(bytes, size) ? ReadDocument(document) : 0;
}

// Groups may come in any order and more than once; those with other names are skipped. A document
// without a root gives 0, while one without props still gives 1.
int ItemLibrary::ReadDocument(const LayoutDocument& document)
{
    const TiXmlElement* root = document.Root();
    if (root == nullptr)
        return 0;
    for (const TiXmlElement* group = root->FirstChildElement(); group != nullptr;
         group = group->NextSiblingElement()) {
        const bool prices = IsNamed(*group, "propslist");
        if (!prices && !IsNamed(*group, "propses"))
            continue;
        for (const TiXmlElement* props = group->FirstChildElement("props"); props != nullptr;
             props = props->NextSiblingElement("props")) {
            if (prices)
                ReadPriceEntry(*props);
            else
                ReadDefinition(*props);
        }
    }
    return 1;
}

// Filed under propsid, not id: an entry with id 7 and propsid 301 is found by FindPrice(301). One
// without a propsid is dropped.
void ItemLibrary::ReadPriceEntry(const TiXmlElement& element)
{
    PropsPriceEntry entry{Attribute(element, "id"),       Attribute(element, "name"),
                          Attribute(element, "propsid"),  Attribute(element, "pricetype"),
                          Attribute(element, "price"),    Attribute(element, "vipprice"),
                          Attribute(element, "awardsr"),  Attribute(element, "awarddou"),
                          Attribute(element, "config")};
    if (entry.propsid.empty())
        return;
    // The key is taken before the entry is moved into the map.
    const uint32_t key = KeyOf(entry.propsid);
    // try_emplace leaves a present entry alone, so the first one in the file wins. Keys are
    // compared as numbers, so "12" and "012" collide.
    if (!prices_.try_emplace(key, std::move(entry)).second)
        WriteLog(kLogToFile, "ItemLibrary => a second price entry for props %u is ignored", key);
}

// Filed under the prop's own id, the number that price entries name as propsid. As with prices,
// the first definition is kept.
void ItemLibrary::ReadDefinition(const TiXmlElement& element)
{
    PropsDefinition entry{Attribute(element, "id"),        Attribute(element, "name"),
                          Attribute(element, "gameid"),    Attribute(element, "propstype"),
                          Attribute(element, "script"),    Attribute(element, "descp")};
    if (entry.id.empty())
        return;
    const uint32_t key = KeyOf(entry.id);
    if (!definitions_.try_emplace(key, std::move(entry)).second)
        WriteLog(kLogToFile, "ItemLibrary => a second definition of props %u is ignored", key);
}

// Replaces all own data at once; nothing is merged with the earlier record.
int ItemLibrary::SetOwnProps(const PropsDataRecord& record)
{
    own_ = record;
    // The counts come with the record and serve as array lengths below and in GetOwnedCount, so
    // they are cut to the arrays' room before anything reads by them.
    own_.attributeCount = std::min<uint8_t>(own_.attributeCount, kPropsAttributeRoom);
    own_.ownedCount = std::min<uint8_t>(own_.ownedCount, kPropsOwnedRoom);
    own_.timedCount = std::min<uint8_t>(own_.timedCount, kPropsTimedRoom);
    ownedIds_.assign(own_.ownedIds, own_.ownedIds + own_.ownedCount);
    timedIds_.assign(own_.timedIds, own_.timedIds + own_.timedCount);
    RefreshViews();
    return 1;
}

// Null leaves the present data as it is. Otherwise the entry is copied field by field into a
// zeroed record, so whatever is not copied reads as 0.
int ItemLibrary::SetOwnPropsFromStore(const PropsStoreEntry* entry)
{
    if (entry == nullptr)
        return 0;
    PropsDataRecord record;
    std::memset(&record, 0, sizeof record);
    record.ingots = entry->ingots;
    record.attribute1 = entry->attribute1;
    record.attribute2 = entry->attribute2;
    record.attributeCount = entry->attributeCount;
    // The sizes are those of the record's arrays, so the store entry's arrays must be at least as
    // large.
    std::memcpy(record.attributes, entry->attributes, sizeof record.attributes);
    record.ownedCount = entry->ownedCount;
    std::memcpy(record.ownedIds, entry->ownedIds, sizeof record.ownedIds);
    std::memcpy(record.ownedCounts, entry->ownedCounts, sizeof record.ownedCounts);
    record.timedCount = entry->timedCount;
    std::memcpy(record.timedIds, entry->timedIds, sizeof record.timedIds);
    std::memcpy(record.timedValues, entry->timedValues, sizeof record.timedValues);
    return SetOwnProps(record);
}

uint32_t ItemLibrary::GetOwnedCount(uint32_t propId) const
{
    for (uint8_t i = 0; i < own_.ownedCount; ++i)
        if (own_.ownedIds[i] == propId)
            return own_.ownedCounts[i];
    return 0;
}

// The pointer leads into the map, whose nodes stay in place when more entries are loaded.
const PropsPriceEntry* ItemLibrary::FindPrice(uint32_t propsId) const
{
    const auto it = prices_.find(propsId);
    return it != prices_.end() ? &it->second : nullptr;
}

const PropsDefinition* ItemLibrary::FindDefinition(uint32_t id) const
{
    const auto it = definitions_.find(id);
    return it != definitions_.end() ? &it->second : nullptr;
}

// The map runs by ascending id, so both halves come out sorted. With definitions 1, 2 and 3 and
// four of prop 2 owned, the list is (2, 4), (1, 0), (3, 0). An owned prop without a definition
// does not appear.
std::vector<PropItem> ItemLibrary::BuildViewItems() const
{
    std::vector<PropItem> items;
    items.reserve(definitions_.size());
    std::vector<int32_t> unowned;
    unowned.reserve(definitions_.size());
    for (const auto& [id, definition] : definitions_) {
        const uint32_t count = GetOwnedCount(id);
        if (count > 0)
            items.push_back({static_cast<int32_t>(id), count});
        else
            unowned.push_back(static_cast<int32_t>(id));
    }
    for (int32_t id : unowned)
        items.push_back({id, 0});
    return items;
}

// Either view may be missing, as the prop window's panel is until that module is created;
// ShowPropWindow therefore calls this again after creating it.
void ItemLibrary::RefreshViews()
{
    if (!finder_)
        return;
    const std::vector<PropItem> items = BuildViewItems();
    if (auto* view = dynamic_cast<uiPropView*>(finder_("", "KW_PROP_VIEW")))
        view->SetItems(items);
    if (auto* panel = dynamic_cast<uiPropPanel*>(finder_("PR", "KW_PROP_PANEL")))
        panel->SetItems(items);
}

#pragma once
// The props the client knows about: the prices and definitions read from
// the props XML file, a copy of the own player's props data, and the lists
// that fill the prop views ("KW_PROP_VIEW" in any module, "KW_PROP_PANEL"
// in the prop window). UI thread, like the props replies that feed it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/room/PropsRecords.h"
#include "ui/controls/uiPropCase.h"

class GUI;
class LayoutDocument;
class TiXmlElement;
class uiGameFramework;
struct PropsStoreEntry;

// A "props" element under "propslist": what a prop costs and awards.
struct PropsPriceEntry {
    std::string id, name, propsid, pricetype, price, vipprice, awardsr, awarddou, config;
};

// A "props" element under "propses": what a prop is.
struct PropsDefinition {
    std::string id, name, gameid, propstype, script, descp;
};

class ItemLibrary {
public:
    // Finds a control by module name (empty: any module) and keyword.
    using ControlFinder = std::function<GUI*(const char* module, const char* keyword)>;

    ItemLibrary();
    virtual ~ItemLibrary() = default;
    ItemLibrary(const ItemLibrary&) = delete;
    ItemLibrary& operator=(const ItemLibrary&) = delete;

    // Gives every view of the props (owned first, then the rest, each by
    // ascending id) their list; nothing before a framework or finder is set.
    virtual void RefreshViews();

    int SetFramework(uiGameFramework* framework);
    // The views are looked up through this finder instead (tools, tests).
    void SetControlFinder(ControlFinder finder) { finder_ = std::move(finder); }
    // 1 when the folder, resolved against the executable's folder, exists;
    // it then becomes the item icons' folder.
    int SetIconFolder(const char* path);
    // 1 when the file was read and parsed; adds its entries to both maps.
    int LoadPropsXml(const char* file);
    // The same for bytes held in memory.
    int LoadPropsText(const char* bytes, size_t size);
    int SetOwnProps(const PropsDataRecord& record);
    int SetOwnPropsFromStore(const PropsStoreEntry* entry);
    const PropsDataRecord& GetOwnProps() const { return own_; }
    // The count of the first owned entry with that id, 0 when none.
    uint32_t GetOwnedCount(uint32_t propId) const;
    const PropsPriceEntry* FindPrice(uint32_t propsId) const;
    const PropsDefinition* FindDefinition(uint32_t id) const;
    // The (id, count) list the views get.
    std::vector<PropItem> BuildViewItems() const;

    const std::vector<uint32_t>& OwnedIds() const { return ownedIds_; }
    const std::vector<uint32_t>& TimedIds() const { return timedIds_; }
    size_t PriceCount() const { return prices_.size(); }
    size_t DefinitionCount() const { return definitions_.size(); }

private:
    int ReadDocument(const LayoutDocument& document);
    void ReadPriceEntry(const TiXmlElement& element);
    void ReadDefinition(const TiXmlElement& element);

    std::vector<uint32_t> ownedIds_;
    std::vector<uint32_t> timedIds_;
    std::map<uint32_t, PropsPriceEntry> prices_;
    std::map<uint32_t, PropsDefinition> definitions_;
    PropsDataRecord own_;
    uiGameFramework* framework_ = nullptr;
    ControlFinder finder_;
};

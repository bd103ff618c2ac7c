// The item library: reading the props XML (GBK texts, empty and doubled
// keys, the reader's limits), the own props copy and the views' list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/room/ItemLibrary.h"
#include "framework/room/PropsStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// Four definitions (3, 5, 8, 9; one doubled, one with an empty id) and
// price entries for 5 (with a GBK name) and 8; 2 has a price but no
// definition.
const char kPropsXml[] = R"(<root>
  <propses>
    <props id="8" name="eight" descp="d8"/>
    <props id="3" name="three"/>
    <props id="5" name="five" gameid="1" propstype="2" script="s" descp="d5"/>
    <props id="5" name="second five"/>
    <props id="" name="no id"/>
    <props id="9" name="nine"/>
  </propses>
  <propslist>
    <props id="105" name="喇叭" propsid="5" pricetype="1" price="10" vipprice="8" awardsr="a" awarddou="b" config="price=10;vipprice=8"/>
    <props id="108" propsid="8" price="3"/>
    <props id="102" propsid="2" price="1"/>
    <props id="100" propsid="" price="1"/>
  </propslist>
  <other><props id="77"/></other>
</root>)";

// Builds an own-props record from id and count pairs, using ownedCount as the next free index of
// both arrays. Order and doubled ids are kept as given, so tests can feed in repeats. Nothing
// checks the arrays' length, so the list must fit them.
PropsDataRecord Owned(std::initializer_list<std::pair<uint32_t, uint32_t>> pairs)
{
    PropsDataRecord record;
    std::memset(&record, 0, sizeof record);
    for (const auto& [id, count] : pairs) {
        record.ownedIds[record.ownedCount] = id;
        record.ownedCounts[record.ownedCount] = count;
        ++record.ownedCount;
    }
    return record;
}

TEST(ItemLibraryTest, ReadsBothMapsSkippingEmptyKeysAndKeepingTheFirstOfADoubledKey)
{
    testing_support::LogCapture log;
    ItemLibrary library;
    // The size leaves out the literal's closing null byte, which is not part of the XML.
    ASSERT_EQ(1, library.LoadPropsText(kPropsXml, sizeof kPropsXml - 1));
    EXPECT_EQ(4u, library.DefinitionCount());
    // Prices are kept for 5, 8 and 2: an entry needs a propsid, but not a matching definition.
    EXPECT_EQ(3u, library.PriceCount());
    ASSERT_NE(nullptr, library.FindDefinition(5));
    EXPECT_EQ("five", library.FindDefinition(5)->name);
    EXPECT_EQ("d5", library.FindDefinition(5)->descp);
    EXPECT_TRUE(log.Has("a second definition of props 5 is ignored"));
    // 77 stands under another element, and only the children of propses become definitions.
    EXPECT_EQ(nullptr, library.FindDefinition(77));
    // Prices are looked up by propsid, not by their own id: 5 finds the entry whose id is 105.
    const PropsPriceEntry* price = library.FindPrice(5);
    ASSERT_NE(nullptr, price);
    // The GBK bytes of the name pass through unchanged.
    EXPECT_EQ(std::string("喇叭"), price->name);
    EXPECT_EQ("105", price->id);
    EXPECT_EQ("price=10;vipprice=8", price->config);
    // A missing attribute reads as an empty text.
    EXPECT_EQ("", library.FindPrice(8)->config);
    // 100 is the id of the entry with the empty propsid, which was skipped.
    EXPECT_EQ(nullptr, library.FindPrice(100));
}

TEST(ItemLibraryTest, RefusesBrokenTooDeepAndTooLargeFiles)
{
    ItemLibrary library;
    const std::string broken = "<root><propses><props id=\"1\"></root>";
    EXPECT_EQ(0, library.LoadPropsText(broken.data(), broken.size()));
    std::string deep;
    for (int i = 0; i < 65; ++i)
        deep += "<a>";
    for (int i = 0; i < 65; ++i)
        deep += "</a>";
    // Nesting may go 64 elements deep; the 65th makes the reader refuse the text, although it is
    // well formed.
    EXPECT_EQ(0, library.LoadPropsText(deep.data(), deep.size()));
    std::string deepEnough;
    for (int i = 0; i < 64; ++i)
        deepEnough += "<a>";
    for (int i = 0; i < 64; ++i)
        deepEnough += "</a>";
    // A text without any props still loads, so a result of 1 does not mean that there are
    // definitions.
    EXPECT_EQ(1, library.LoadPropsText(deepEnough.data(), deepEnough.size()));
    testing_support::TempDir dir;
    // The spaces alone fill 8 MiB and the two tags add 13 bytes. The XML is well formed, so its
    // size is what gets it refused.
    const std::string big = dir.Write("big.xml", "<root>" + std::string((8u << 20), ' ') + "</root>");
    EXPECT_EQ(0, library.LoadPropsXml(big.c_str()));
    EXPECT_EQ(0, library.LoadPropsXml((dir / "missing.xml").c_str()));
    // The props with id 1 in the broken text left nothing behind.
    EXPECT_EQ(0u, library.DefinitionCount());
}

TEST(ItemLibraryTest, ViewsListOwnedFirstThenTheRestByIdAndNeverAPropWithoutDefinition)
{
    ItemLibrary library;
    ASSERT_EQ(1, library.LoadPropsText(kPropsXml, sizeof kPropsXml - 1));
    // 2 is owned but has no definition; 8 is owned twice (the first counts).
    library.SetOwnProps(Owned({{9, 4}, {2, 6}, {8, 1}, {8, 30}}));
    const std::vector<PropItem> items = library.BuildViewItems();
    ASSERT_EQ(4u, items.size());
    // Owned props come sorted by id, not in the record's order 9, 2, 8. Then 3 and 5 follow with
    // count 0, and 2 is left out for want of a definition.
    const std::pair<int32_t, uint32_t> expected[] = {{8, 1}, {9, 4}, {3, 0}, {5, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i].first, items[i].itemId) << i;
        EXPECT_EQ(expected[i].second, items[i].count) << i;
    }
    // The doubled id keeps its first count, 1; the later 30 neither replaces it nor is added.
    EXPECT_EQ(1u, library.GetOwnedCount(8));
    EXPECT_EQ(0u, library.GetOwnedCount(3));
    // The raw list, unlike the view, keeps the record's order, the doubled 8 and the undefined 2.
    EXPECT_EQ((std::vector<uint32_t>{9, 2, 8, 8}), library.OwnedIds());

    // From the store: the entry's fields, the record's first byte 0.
    PropsStore store;
    PropsStoreEntry* entry = store.Insert(1, 2);
    entry->ingots = 77;
    // The counts tell how many places of the arrays are in use, so each must be set along with the
    // ids it covers.
    entry->ownedCount = 1;
    entry->ownedIds[0] = 3;
    entry->ownedCounts[0] = 2;
    entry->timedCount = 1;
    entry->timedIds[0] = 900;
    // A null entry is refused with 0.
    EXPECT_EQ(0, library.SetOwnPropsFromStore(nullptr));
    EXPECT_EQ(1, library.SetOwnPropsFromStore(entry));
    EXPECT_EQ(77u, library.GetOwnProps().ingots);
    EXPECT_EQ(0u, library.GetOwnProps().flag);
    // Timed ids are listed as stored, even though 900 has no definition in the XML.
    EXPECT_EQ((std::vector<uint32_t>{900}), library.TimedIds());
    // The prop owned through the store entry now leads the view.
    EXPECT_EQ(3, library.BuildViewItems()[0].itemId);
}

} // namespace

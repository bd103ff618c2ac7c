// The props bodies: list counts and texts at the edge of their room, the
// request layouts, and the store's keyed updates.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "framework/room/PropsRecords.h"
#include "framework/room/PropsStore.h"
#include "tests/framework/room/props/PropsMatchSupport.h"

namespace props_test {
namespace {

// A 11051 body with n attribute values, m owned pairs (id i + 1, count
// 10 × (i + 1)) and k timed pairs.
Bytes PropsData(size_t n, size_t m, size_t k, uint32_t ingots = 500)
{
    // Each list goes out as a one-byte count followed by its entries, so n, m and k must stay
    // below 256; above that the cast would make the count disagree with the entries behind it.
    Bytes body = Cat({U8(1), U32(ingots), U32(11), U32(12), U8(static_cast<uint8_t>(n))});
    for (size_t i = 0; i < n; ++i)
        body = Cat({body, U32(static_cast<uint32_t>(100 + i))});
    body = Cat({body, U8(static_cast<uint8_t>(m))});
    for (size_t i = 0; i < m; ++i)
        body = Cat({body, U32(static_cast<uint32_t>(i + 1)), U32(static_cast<uint32_t>(10 * (i + 1)))});
    body = Cat({body, U8(static_cast<uint8_t>(k))});
    for (size_t i = 0; i < k; ++i)
        body = Cat({body, U32(static_cast<uint32_t>(900 + i)), U32(7)});
    return body;
}

// Record can be deduced only from out, so a call that passes no out has to name it, as in
// Reads<AttUpdateRecord>. Both exception types count as a refused body; another type would escape
// and fail the test.
template <class Record, class Reader>
bool Reads(const Bytes& body, Reader reader, Record* out = nullptr)
{
    Record record;
    InputStream in(body.data(), body.size());
    try {
        reader(in, record);
    } catch (const agproexception&) {
        return false;
    } catch (const biosexception&) {
        return false;
    }
    // Copied only after the reader has returned, so a refused body leaves the caller's record as
    // it was.
    if (out != nullptr)
        *out = record;
    return true;
}

TEST(PropsRecords, ListCountsAtTheEdgeOfTheirRoom)
{
    struct Case {
        size_t n, m, k;
        bool reads;
    };
    // The limits are 10 attributes, 99 owned pairs and 10 timed pairs. The first row fills all
    // three at once; the next three go one over in a single list, so each refusal belongs to one
    // limit.
    const Case cases[] = {
        {10, 99, 10, true}, {11, 0, 0, false}, {0, 100, 0, false}, {0, 0, 11, false}, {0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << "/" << c.m << "/" << c.k);
        PropsDataRecord record;
        EXPECT_EQ(c.reads, Reads(PropsData(c.n, c.m, c.k), ReadPropsDataRecord, &record));
        if (c.reads) {
            EXPECT_EQ(c.m, record.ownedCount);
            // The last of 99 pairs sits at index 98 and carries 10 × 99 = 990, which shows that
            // the list was read to its end.
            if (c.m == 99) {
                EXPECT_EQ(990u, record.ownedCounts[98]);
            }
        }
    }
    // 11054 and 11055 carry the same limits.
    EXPECT_TRUE(Reads<AttUpdateRecord>(Cat({U32(1), U32(2), U32(3), U32(4), U8(10), Bytes(40, 1)}),
                                       ReadAttUpdateRecord));
    // The 44 bytes are 11 full values of four bytes, so the body is long enough and only the count
    // can be the reason for the refusal. The 88 bytes of the timed list below are 11 full pairs in
    // the same way.
    EXPECT_FALSE(Reads<AttUpdateRecord>(Cat({U32(1), U32(2), U32(3), U32(4), U8(11), Bytes(44, 1)}),
                                        ReadAttUpdateRecord));
    EXPECT_TRUE(Reads<TimePropsRecord>(Cat({U32(1), U32(2), U8(10), Bytes(80, 1)}), ReadTimePropsRecord));
    EXPECT_FALSE(Reads<TimePropsRecord>(Cat({U32(1), U32(2), U8(11), Bytes(88, 1)}), ReadTimePropsRecord));
    // A body that ends inside its list is refused too.
    Bytes shortBody = PropsData(0, 3, 0);
    // The cut takes the timed count and the last byte of the third pair, so the owned list itself
    // runs out of bytes.
    shortBody.resize(shortBody.size() - 2);
    EXPECT_FALSE(Reads<PropsDataRecord>(shortBody, ReadPropsDataRecord));
}

TEST(PropsRecords, TextsOfUseResultAndHintStopAt503Bytes)
{
    const Bytes head = Cat({U8(0), U32(5), U32(1), U32(10)});
    UsePropsResult result;
    EXPECT_TRUE(Reads(Cat({head, Long(std::string(503, 'a'))}), ReadUsePropsResult, &result));
    EXPECT_EQ(503u, std::string(result.message).size());
    EXPECT_FALSE(Reads<UsePropsResult>(Cat({head, Long(std::string(504, 'a'))}), ReadUsePropsResult));
    const Bytes six = Cat({U32(1), U32(2), U32(3), U32(4), U32(5), U32(6)});
    HintUsePropsRecord hint;
    EXPECT_TRUE(Reads(Cat({six, Long(std::string(503, 'b'))}), ReadHintUsePropsRecord, &hint));
    EXPECT_EQ(6u, hint.values[5]);
    EXPECT_FALSE(Reads<HintUsePropsRecord>(Cat({six, Long(std::string(504, 'b'))}), ReadHintUsePropsRecord));
}

Bytes Written(const std::function<void(OutputStream&)>& write)
{
    // Large enough that the text limit is met before the end of the buffer: the refused 504-byte
    // target would need 4 + 4 + 3 + 504 + 4 = 519 bytes.
    uint8_t buffer[600];
    OutputStream out(buffer, sizeof buffer);
    write(out);
    return Bytes(buffer, buffer + out.Written());
}

TEST(PropsRecords, RequestLayouts)
{
    const UsePropsRequest use{5, 2, "areaid=1;numid=2;", 77};
    EXPECT_EQ(Cat({U32(5), U32(2), Short("areaid=1;numid=2;"), U32(77)}),
              Written([&](OutputStream& out) { WriteUsePropsRequest(out, use); }));
    const UsePropsRequest longTarget{5, 2, std::string(504, 'x'), 77};
    EXPECT_THROW(Written([&](OutputStream& out) { WriteUsePropsRequest(out, longTarget); }), agproexception);
    // 503 bytes take the three-byte length form: 518 bytes in all.
    const UsePropsRequest fullTarget{5, 2, std::string(503, 'x'), 77};
    EXPECT_EQ(518u, Written([&](OutputStream& out) { WriteUsePropsRequest(out, fullTarget); }).size());

    // The request holds bid 7 before nid 42, the reverse of the store's Find, and the body ends
    // with a zero byte after the mode 2.
    UsePropsOnPlayerRequest on{0, 3, 301, 7, 42, 0x1122334455667788ull, 4, 2};
    EXPECT_EQ(Cat({U32(0), U32(3), U32(301), U32(7), U32(42), U64(0x1122334455667788ull), U32(4), U8(2), U8(0)}),
              Written([&](OutputStream& out) { WriteUsePropsOnPlayerRequest(out, on); }));
}

TEST(PropsStoreTest, KeyedEntriesAndUpdates)
{
    PropsStore store;
    PropsStoreEntry* entry = store.Insert(42, 7);
    ASSERT_NE(nullptr, entry);
    entry->ingots = 9;
    // A second insert of the same key returns null and leaves the first entry alone: its 9 ingots
    // are still there.
    EXPECT_EQ(nullptr, store.Insert(42, 7));
    EXPECT_EQ(9u, store.Find(42, 7)->ingots);
    EXPECT_EQ(nullptr, store.Find(7, 42));

    // A doubled id: both entries go down; the balance too.
    PropsDataRecord record;
    ASSERT_TRUE(Reads(PropsData(0, 0, 0), ReadPropsDataRecord, &record));
    record.ownedCount = 3;
    const uint32_t ids[] = {5, 6, 5}, counts[] = {4, 8, 1};
    std::copy(ids, ids + 3, record.ownedIds);
    std::copy(counts, counts + 3, record.ownedCounts);
    // Set takes bid before nid, while Insert, Find and ApplyUse take nid first. The entry pointer
    // from Insert is read again below, so Set has to fill the existing entry in place.
    store.Set(7, 42, record);
    // Two pieces of prop 5 for 100 ingots: 4 becomes 2, prop 6 keeps its 8, the unsigned 1 - 2
    // wraps to 0xFFFFFFFF, and the balance falls from the default 500 to 400.
    ASSERT_NE(nullptr, store.ApplyUse(42, 7, 5, 2, 100));
    EXPECT_EQ(2u, entry->ownedCounts[0]);
    EXPECT_EQ(8u, entry->ownedCounts[1]);
    EXPECT_EQ(0xFFFFFFFFu, entry->ownedCounts[2]);
    EXPECT_EQ(400u, entry->ingots);
    EXPECT_EQ(nullptr, store.ApplyUse(1, 1, 5, 1, 1));
    EXPECT_EQ(1u, store.Size());

    // An attribute update of an unknown player makes its entry with only
    // the key and the attributes.
    AttUpdateRecord update;
    ASSERT_TRUE(Reads(Cat({U32(3), U32(4), U32(50), U32(60), U8(2), U32(1), U32(2)}), ReadAttUpdateRecord, &update));
    PropsStoreEntry* made = store.UpdateAttributes(update);
    EXPECT_EQ(made, store.Find(3, 4));
    EXPECT_EQ(60u, made->attribute2);
    EXPECT_EQ(2u, made->attributes[1]);
    EXPECT_EQ(0u, made->ingots);
    EXPECT_EQ(0u, made->ownedCount);
    TimePropsRecord timed;
    ASSERT_TRUE(Reads(Cat({U32(3), U32(4), U8(1), U32(900), U32(30)}), ReadTimePropsRecord, &timed));
    // The timed update finds the entry made above by the same key and leaves its attributes as
    // they were.
    EXPECT_EQ(30u, store.UpdateTimedProps(timed)->timedValues[0]);
    EXPECT_EQ(60u, made->attribute2);
}

} // namespace
} // namespace props_test

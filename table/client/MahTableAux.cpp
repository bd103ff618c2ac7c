/*
 * Keeps texts by table, key and gender, and picks one of a key's texts through a replaceable
 * random generator.
 */
#include "table/client/MahTableAux.h"

#include <memory>
#include <random>

MahTableAux::MahTableAux()
{
    // std::function needs a copyable target; the shared pointer makes copies advance one common
    // engine.
    auto engine = std::make_shared<std::minstd_rand>(std::random_device{}());
    random_ = [engine] { return static_cast<uint32_t>((*engine)()); };
}

void MahTableAux::Clear(Table table)
{
    MapOf(table, true).clear();
    MapOf(table, false).clear();
}

void MahTableAux::Add(Table table, uint8_t key, bool male, std::string text)
{
    MapOf(table, male)[key].push_back(std::move(text));
}

bool MahTableAux::Find(Table table, uint8_t key, bool male, std::string& out)
{
    auto& list = MapOf(table, male)[key];
    // Must precede the pick, since a modulo by zero is undefined.
    if (list.empty()) {
        out.clear();
        return false;
    }
    out = list[random_() % list.size()];
    return true;
}

const std::vector<std::string>* MahTableAux::Entries(Table table, uint8_t key, bool male) const
{
    // Uses find because operator[] would insert the key.
    const Map& map = maps_[table][male ? 0 : 1];
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

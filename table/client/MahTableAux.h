#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The table client's own small state beside the rules' table model: the
// voice and animation tables, the make-hand tile lists and the keyword of
// the animation the client waits for.
//
// Each table maps a one-byte key (a tile code, or an action bit) to a list
// of texts, one list for male and one for female players. A lookup picks one
// entry at random through the injected generator, so tests can fix the pick.
class MahTableAux {
 public:
    enum Table : uint8_t { kTileVoices, kActionVoices, kActionAnimations };
    using Random = std::function<uint32_t()>;

    MahTableAux();
    void SetRandom(Random random) { random_ = std::move(random); }

    void Clear(Table table);
    void Add(Table table, uint8_t key, bool male, std::string text);
    // One of the key's entries; false and an empty text when it has none.
    // A key looked up without entries is kept with an empty list.
    bool Find(Table table, uint8_t key, bool male, std::string& out);
    // The key's entries in the order added; null for a key never seen.
    const std::vector<std::string>* Entries(Table table, uint8_t key, bool male) const;

    std::vector<uint8_t> offeredTiles;   // make-hand tiles the player may pick
    std::vector<uint8_t> pickedTiles;    // make-hand tiles picked, in order
    std::string awaitedAnimation;        // empty when none is awaited

 private:
    using Map = std::map<uint8_t, std::vector<std::string>>;
    Map& MapOf(Table table, bool male) { return maps_[table][male ? 0 : 1]; }

    Map maps_[3][2];
    Random random_;
};

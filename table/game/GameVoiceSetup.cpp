/*
 * Registers the sound names and animation controls the table client looks up by tile code or
 * action key. The tile table is built afresh on each call and holds only name stems; the
 * registering loops put the male or female prefix in front. Actions also get an animation, the
 * same one for both voices.
 */
#include "table/game/GameVoiceSetup.h"

#include <string>

#include "table/client/MahTableClient.h"

namespace {

// The sound name stems of the tiles in code order: characters, bamboo and
// dots 1 to 9, the four winds, the three dragons.
struct TileVoice {
    uint8_t tile;
    std::string stem;
};

std::vector<TileVoice> TileVoices()
{
    std::vector<TileVoice> out;
    const char* suits[] = {"Wan", "Tiao", "Tong"};
    // The suit gives the high hex digit and the rank the low one: s = 1, n = 5 gives 0x25 with the
    // stem "Tiao5".
    for (int s = 0; s < 3; ++s)
        for (int n = 1; n <= 9; ++n)
            out.push_back({uint8_t(0x10 * (s + 1) + n), suits[s] + std::to_string(n)});
    const char* honours[] = {"DongFeng", "NanFeng", "XiFeng", "BeiFeng"};
    for (int i = 0; i < 4; ++i)
        out.push_back({uint8_t(0x41 + i), honours[i]});
    const char* dragons[] = {"HongZhong", "FaCai", "BaiBan"};
    for (int i = 0; i < 3; ++i)
        out.push_back({uint8_t(0x51 + i), dragons[i]});
    return out;
}

}  // namespace

void SetupGameVoices(MahTableClient& client)
{
    for (const TileVoice& v : TileVoices()) {
        client.AddTileVoice(v.tile, true, "game.snd_M_" + v.stem);
        client.AddTileVoice(v.tile, false, "game.snd_W_" + v.stem);
    }
    static constexpr struct {
        uint8_t key;
        const char* stem;
        const char* animation;
    } kActions[] = {
        {kActChow, "Chow", "ANITYPE_CHOW"},
        {kActPung, "Pung", "ANITYPE_PUNG"},
        {kActExposedKong, "Kong", "ANITYPE_KONG"},
        {kActConcealedKong, "Kong", "ANITYPE_KONG"},
        {kActAddedKong, "Kong", "ANITYPE_KONG"},
        {kActWin, "HuanPai", "ANITYPE_MJJ"},
    };
    // Registration goes by key, so each of the three kongs needs its own row although they share
    // stem and animation.
    for (const auto& a : kActions) {
        client.AddActionVoice(a.key, true, std::string("game.snd_M_") + a.stem);
        client.AddActionVoice(a.key, false, std::string("game.snd_W_") + a.stem);
        client.AddActionAnimation(a.key, true, a.animation);
        client.AddActionAnimation(a.key, false, a.animation);
    }
}

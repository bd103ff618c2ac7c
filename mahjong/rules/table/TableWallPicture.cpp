#include "mahjong/rules/table/MahTableState.h"
#include "mahjong/rules/table/TableText.h"

namespace {

// The remaining wall laid out on the layout's positions (0 = no tile there),
// with the layout's group sizes. Skip-list tiles sit at their positions; the
// wall list fills the empty positions from the draw position downwards, its
// last tile first, until the replacement draw position. Positions outside the
// picture are left out and the walk ends after one round of the wall.
struct WallPicture {
    std::vector<uint16_t> groups;
    TileList positions;
};

WallPicture BuildWallPicture(const MahTableState& state)
{
    WallPicture pic;
    std::string layout;
    uint16_t size = 0;
    for (const std::string& piece : table_text::Split(state.GetWallLayout(layout), ",")) {
        pic.groups.push_back(static_cast<uint16_t>(table_text::ToInt(piece)));
        size = static_cast<uint16_t>(size + pic.groups.back());
    }
    pic.positions.assign(size, 0);
    auto inside = [&](int16_t p) { return p >= 0 && p < static_cast<int>(size); };

    SkipList a, b;
    state.GetSkipPositionsA(a);
    state.GetSkipPositionsB(b);
    for (const SkipList* list : {&a, &b})
        for (const SkipEntry& e : *list)
            if (inside(e.position))
                pic.positions[e.position] = e.tile;

    TileList wall;
    state.GetWall(wall);
    int16_t p = state.GetDrawPosition();
    const int16_t r = state.GetReplacementDrawPosition();
    for (int visited = 0; !wall.empty() && visited < state.GetWallSize(); ++visited) {
        if (inside(p) && pic.positions[p] == 0) {
            pic.positions[p] = wall.back();
            wall.pop_back();
        }
        if (p == r)
            break;
        p = state.PrevWallPosition(p);
    }
    return pic;
}

// Calls emit(first, count) for each layout group, cut to the picture's size.
template <typename Emit> void ForEachGroup(const WallPicture& pic, Emit emit)
{
    size_t next = 0;
    for (uint16_t count : pic.groups) {
        size_t n = std::min<size_t>(count, pic.positions.size() - next);
        emit(next, n);
        next += n;
    }
}

} // namespace

bool MahTableState::ParseTileGroups(std::vector<TileList>& out) const
{
    out.clear();
    WallPicture pic = BuildWallPicture(*this);
    ForEachGroup(pic, [&](size_t first, size_t n) {
        out.emplace_back(pic.positions.begin() + first, pic.positions.begin() + first + n);
    });
    return true;
}

bool MahTableState::GetWallPictureText(std::string& out) const
{
    WallPicture pic = BuildWallPicture(*this);
    table_text::Pieces groups;
    ForEachGroup(pic, [&](size_t first, size_t n) {
        TileList group(pic.positions.begin() + first, pic.positions.begin() + first + n);
        groups.push_back(table_text::TileListText(group));
    });
    out = table_text::Join(groups, ";");
    return true;
}

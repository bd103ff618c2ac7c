#include "mahjong/rules/table/MahTableState.h"

// Normal draws walk down through the wall positions and wrap from 0 to the
// last one; replacement draws walk up and wrap from the last one to 0.

int16_t MahTableState::PrevWallPosition(int16_t position) const
{
    int size = GetWallSize();
    return static_cast<int16_t>(position > 0 ? position - 1 : size - 1);
}

int16_t MahTableState::NextWallPosition(int16_t position) const
{
    int size = GetWallSize();
    return static_cast<int16_t>(position + 1 < size ? position + 1 : 0);
}

// Steps the position past skipped positions. The pass ends after one round of
// the wall, so a wall whose every position is skipped cannot hold it forever.
int16_t MahTableState::SkipToFreePosition(int16_t& position, bool down)
{
    for (int steps = 0; steps < GetWallSize(); ++steps) {
        if (!IsSkipPositionA(position) && !IsSkipPositionB(position))
            break;
        position = down ? PrevWallPosition(position) : NextWallPosition(position);
    }
    return position;
}

// An empty wall gives tile 0 and leaves the positions and the last draw alone.
MahTile MahTableState::DrawAt(int16_t& position, bool down)
{
    if (GetWallCount() == 0)
        return 0;
    int16_t p = SkipToFreePosition(position, down);
    MahTile t = DrawWallTile();
    SetLastDrawnTile(t);
    SetLastDrawPosition(p);
    position = down ? PrevWallPosition(p) : NextWallPosition(p);
    return t;
}

MahTile MahTableState::DrawNextTile() { return DrawAt(Data().drawPosition, true); }

MahTile MahTableState::DrawReplacementTile()
{
    return DrawAt(Data().replacementDrawPosition, false);
}

int16_t MahTableState::NextDrawPosition() { return SkipToFreePosition(Data().drawPosition, true); }

int16_t MahTableState::NextReplacementDrawPosition()
{
    return SkipToFreePosition(Data().replacementDrawPosition, false);
}

#pragma once

#include <cstdint>
#include <string>

#include "mahjong/rules/table/TableTypes.h"

// The registry entry of one fan: its name (GBK text) and points.
struct FanRecord {
    FanId fanId = 0;
    std::string name;
    std::int32_t points = 0;
};

#pragma once

#include <cstdint>

#include "mahjong/rules/MahMeld.h"
#include "mahjong/rules/MahTile.h"
#include "mahjong/rules/table/TableTypes.h"
#include "ui/controls/ObjectBase.h"

class MahFanCalc;
class MahRuleEngine;
class MahTableState;

// A fan checker answers how many times one fan (scoring pattern) applies to
// the decomposition its owner calculator has loaded. There is one class per
// fan id; checkers are lent out by the fan factory and keep no state of their
// own beyond the owner.
class MahFanChecker : public ObjectBase {
public:
    MahFanChecker() = default;
    MahFanChecker(const MahFanChecker&) = delete;
    MahFanChecker& operator=(const MahFanChecker&) = delete;
    ~MahFanChecker() override;

    virtual void SetOwner(MahFanCalc* owner);
    virtual MahFanCalc* GetOwner() const;
    // The owner's table state, rule engine and loaded seat; null (0) while
    // the checker has no owner.
    virtual MahTableState* GetTableState() const;
    virtual MahRuleEngine* GetRuleEngine() const;
    virtual std::int16_t GetSeat() const;

    virtual FanId GetFanId() const = 0;
    // The number of times the fan applies; 0 or less means absent. flag is
    // 1 when a decomposition is being valued, 0 when one fan is tested alone.
    virtual std::int16_t Check(std::int16_t seat, std::uint8_t flag) = 0;

protected:
    // Reads shared by many checks; all need an owner.
    // Both group lists of the loaded decomposition, first list first.
    MeldList AllGroups() const;
    // The seat's hand with the tile it wins on.
    TileList SeatTiles(std::int16_t seat) const;
    // The phase history entry (0 the current phase).
    std::uint8_t Phase(int index) const;
    WildContext TableWildContext() const;

    // Runs the checker of another fan as a local object with this checker's
    // owner, as composite fans do.
    template <class Embedded>
    std::int16_t CheckEmbedded(std::int16_t seat, std::uint8_t flag) const
    {
        Embedded embedded;
        embedded.SetOwner(owner_);
        return embedded.Check(seat, flag);
    }

private:
    MahFanCalc* owner_ = nullptr;
};

// Base of every concrete checker: fixes the class's fan id.
template <FanId Id>
class FanCheckerOf : public MahFanChecker {
public:
    static constexpr FanId kFanId = Id;
    FanId GetFanId() const override { return Id; }
};

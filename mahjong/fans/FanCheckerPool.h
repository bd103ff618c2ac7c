#pragma once

#include <deque>
#include <new>
#include <span>

#include "mahjong/rules/table/TableTypes.h"

class MahFanChecker;

// Creates a checker of one fan class; null when memory runs out.
using FanCheckerCreator = MahFanChecker* (*)();

template <class Checker>
MahFanChecker* CreateFanChecker()
{
    return new (std::nothrow) Checker();
}

// One row of a table of checker classes.
struct FanCheckerEntry {
    FanId id;
    FanCheckerCreator create;
};

template <class Checker>
constexpr FanCheckerEntry CheckerEntry()
{
    return {Checker::kFanId, &CreateFanChecker<Checker>};
}

// The creator of the id's row, null when the table has none.
FanCheckerCreator FindCheckerCreator(std::span<const FanCheckerEntry> table, FanId id);

// The idle checkers of one fan id, lent out oldest first. The pool owns only
// its idle checkers; a checker lent out belongs to the borrower until it is
// given back.
class FanCheckerPool {
public:
    explicit FanCheckerPool(FanCheckerCreator creator = nullptr) : creator_(creator) {}
    FanCheckerPool(const FanCheckerPool&) = delete;
    FanCheckerPool& operator=(const FanCheckerPool&) = delete;
    ~FanCheckerPool();

    // The oldest idle checker, else a new one; null when the id has no
    // checker class or memory runs out.
    MahFanChecker* Take();
    // Puts a lent checker back at the end of the list. A checker that is
    // already idle here is refused (a second give-back of one borrowing),
    // so it can never be handed out or deleted twice.
    bool Give(MahFanChecker* checker);

    std::size_t IdleCount() const { return idle_.size(); }

private:
    FanCheckerCreator creator_;
    std::deque<MahFanChecker*> idle_;
};

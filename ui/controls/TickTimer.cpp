/*
 * Sets a polling delay's start and length; starting again replaces a running delay.
 */
#include "ui/controls/TickTimer.h"

#include "platform/Clock.h"

TickTimer::TickTimer()
    : start_(platform::TickCount())
{
}

void TickTimer::Start(std::uint32_t startTick, std::uint32_t duration)
{
    active_ = 1;
    start_ = startTick;
    duration_ = duration;
}

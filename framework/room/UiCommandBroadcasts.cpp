/*
 * Packs UI commands into zeroed records on the stack and sends them over the module bus. Each
 * function fills its record and passes it to Offer, which adds the byte size and translates the
 * bus's answer. Nothing is kept between calls, so a record's address is valid only while its
 * broadcast runs.
 */
#include "framework/room/UiCommandBroadcasts.h"

#include "framework/room/ModuleBus.h"
#include "framework/room/ModuleRecords.h"
#include "ui/binding/UiCommandRecords.h"

namespace {

template <class Record>
int Offer(const ModuleBus& bus, uint32_t code, Record& record)
{
    // The bus answers 0 when a module ran the command, so the sense is turned round here: 0
    // becomes 1, anything else 0.
    return bus.Broadcast(code, &record, static_cast<int32_t>(sizeof record)) == 0 ? 1 : 0;
}

} // namespace

int BroadcastShowControl(const ModuleBus& bus, const char* keyword, int show, int immediate)
{
    UiShowRecord record{};
    CopyField(record.keyword, keyword);
    record.show = show;
    // Narrowed to one byte: 1 stays 1, but 256 would arrive as 0.
    record.immediate = static_cast<uint8_t>(immediate);
    return Offer(bus, kUiShowControl, record);
}

int BroadcastPlayAnimation(const ModuleBus& bus, const char* keyword, int32_t loops, int32_t step, int32_t mute)
{
    UiAnimationRecord record{};
    CopyField(record.keyword, keyword);
    record.loops = loops;
    record.step = step;
    record.mute = mute;
    return Offer(bus, kUiPlayControlAnimation, record);
}

int BroadcastEnableControl(const ModuleBus& bus, const char* keyword, int enable)
{
    UiIntRecord record{};
    CopyField(record.keyword, keyword);
    record.value = enable;
    return Offer(bus, kUiEnableControl, record);
}

int BroadcastControlText(const ModuleBus& bus, const char* keyword, const char* text, int32_t length)
{
    UiTextRecord record{};
    CopyField(record.keyword, keyword);
    CopyField(record.text, text);
    // The caller's length is passed on as given; it is not measured from the copied text.
    record.length = length;
    return Offer(bus, kUiSetControlText, record);
}

/*
 * Takes UI events from controls and hands them to the owning framework GUI. OnEvent compares the
 * caller's byte count with the one EventSize gives for the code, and only then casts the data to
 * that code's record. The owner's handler does the work, and its answer goes back to the sender,
 * except for the maximize toggle, which answers 0. Without an owner, events get -1 and the window
 * handle is null.
 */
#include "framework/room/FrameworkHost.h"

#include <cstring>

#include "framework/room/ModuleRecords.h"
#include "framework/uiGameFramework.h"

int FrameworkHost::QueryInterface(const InterfaceId& iid, void** out)
{
    if (out == nullptr)
        return kNoOutPointer;
    if (!(iid == kFrameworkBaseIid) && !(iid == kUiEventSinkIid))
        return kNoInterface;
    *out = this;
    return 0;
}

void* FrameworkHost::GetHwnd() const { return owner_ != nullptr ? owner_->GetHwnd() : nullptr; }

uint32_t FrameworkHost::EventSize(uint32_t code)
{
    switch (code) {
    case kUiEventKeyword:
        return sizeof(UiKeywordEvent);
    case kUiEventControl:
        return sizeof(UiControlEvent);
    case kEventListRow:
        return sizeof(ListRowEvent);
    case kEventBlogSend:
        return sizeof(BlogSendEvent);
    // This event carries nothing OnEvent reads, but 0 already means an unknown code, so it still
    // needs one byte of data.
    case kUiEventTitleDrag:
        return 1;
    case kUiEventTitleMaximize:
        return sizeof(int32_t);
    case kUiEventChildNotify:
        return sizeof(UiChildNotify);
    default:
        return 0;
    }
}

int FrameworkHost::OnEvent(intptr_t sender, uint32_t code, void* data, uint32_t size)
{
    const uint32_t expected = EventSize(code);
    if (data == nullptr || expected == 0 || size != expected || owner_ == nullptr)
        return -1;
    switch (code) {
    case kUiEventKeyword:
        return owner_->OnMenuResized(sender);
    case kUiEventControl: {
        // The address of d points into the sender's record, so whatever the handler writes there
        // lands with the sender.
        auto* event = static_cast<UiControlEvent*>(data);
        return owner_->OnPopupEvent(sender, static_cast<uint32_t>(event->a), static_cast<uintptr_t>(event->b),
                                    event->c, &event->d);
    }
    case kEventListRow: {
        const auto* event = static_cast<const ListRowEvent*>(data);
        // One byte longer than the 64 copied and zeroed first, so a field filled to its last byte
        // still ends in a null.
        char keyword[65] = {};
        char rowKey[65] = {};
        std::memcpy(keyword, event->Keyword, 64);
        std::memcpy(rowKey, event->RowKey, 64);
        return owner_->OnListRowEvent(sender, keyword, rowKey, event->button);
    }
    case kEventBlogSend: {
        const auto* event = static_cast<const BlogSendEvent*>(data);
        if (!FieldEnds(event->ScreenshotPath) || !FieldEnds(event->Text))
            return -1;
        return owner_->OnBlogSend(event->ScreenshotPath, event->Text);
    }
    case kUiEventTitleDrag:
        return owner_->OnTitleDrag();
    case kUiEventTitleMaximize:
        owner_->ToggleMaximized();
        return 0;
    case kUiEventChildNotify: {
        // Works on a copy, so forcing the keyword's end leaves the sender's record unchanged.
        UiChildNotify event;
        std::memcpy(&event, data, sizeof event);
        event.Keyword[63] = '\0';
        return owner_->OnClick(sender, event);
    }
    default:
        return -1;
    }
}

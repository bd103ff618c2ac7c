// The page view's posted answers in the history. The engine's history has
// no place for a post's answer: the answer is shown with a load of its
// bytes, which makes no entry. So each answer gets an entry of the engine's
// own - a blank page loaded first, whose item the answer is kept with - and
// whenever the engine shows that item, by the view's back or forward or by
// the page's own script, the kept answer goes over the blank page. A step
// through the history so posts nothing again (as a browser shows its copy
// of a form's answer rather than send the form again); a refresh does. The
// blank page is no page of the sink's: it hears of the answer's load alone,
// and before it of the view's own back or forward to the entry, at the
// answer's address (of a step the page's script takes there, nothing).
// After its web process ended, a page that showed an answer comes back the
// same way: its entry is loaded again and filled from the kept copy.
#include <wpe/webkit.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/browser/EnginePageView.h"

namespace {

// The blank pages' addresses differ: the engine takes a load of the address
// its current entry has for a load of that entry again, making no new one.
constexpr char kPostedBlank[] = "about:blank?posted=";

bool IsPostedBlank(const char* uri) { return uri && std::strncmp(uri, kPostedBlank, sizeof kPostedBlank - 1) == 0; }

}  // namespace

void EnginePageView::ShowPosted(const Posted& page, bool refresh) {
  WebKitBackForwardListItem* current =
      webkit_back_forward_list_get_current_item(webkit_web_view_get_back_forward_list(web_));
  if (refresh && postedPage_ && current && PostedAt(current) == postedPage_) {
    // The entry keeps its place and takes the new answer.
    for (auto& entry : postedEntries_)
      if (entry.first == current) entry.second = page;
    FillPosted(page);
    return;
  }
  const std::string blank = kPostedBlank + std::to_string(++postedBlanks_);
  ExpectOwn(blank);
  filling_ = Filling{page, true};
  webkit_web_view_load_uri(web_, blank.c_str());
}

void EnginePageView::FillPosted(const Posted& page) {
  // The answer ends the navigation that loaded its blank page, no new one:
  // a page that came back by itself after its process ended stays so.
  const bool byItself = reloadedByItself_;
  ExpectOwn(page->url);
  reloadedByItself_ = byItself;
  postedPage_ = page;
  webkit_web_view_load_bytes(web_, page->answer.get(), page->mimeType.c_str(),
                             page->charset.empty() ? nullptr : page->charset.c_str(), page->url.c_str());
}

void EnginePageView::ShowPostedAgain(const Posted& page) {
  // Its entry is loaded again and filled, as a step of the history to it
  // is, though no step the sink hears of.
  for (const auto& entry : postedEntries_)
    if (entry.second == page) {
      ExpectOwn(webkit_back_forward_list_item_get_uri(entry.first));
      filling_ = Filling{page};
      webkit_web_view_go_to_back_forward_list_item(web_, entry.first);
      return;
    }
  ShowPosted(page, false);  // the history holds its entry no more: a new one
}

EnginePageView::Posted EnginePageView::PostedAt(WebKitBackForwardListItem* item) const {
  for (const auto& entry : postedEntries_)
    if (entry.first == item) return entry.second;
  return nullptr;
}

bool EnginePageView::PostedBlankCommitted(const char* uri) {
  const bool blank = IsPostedBlank(uri);
  WebKitBackForwardListItem* item =
      webkit_back_forward_list_get_current_item(webkit_web_view_get_back_forward_list(web_));
  if (blank && item && filling_ && filling_->fresh) {
    postedEntries_.emplace_back(WEBKIT_BACK_FORWARD_LIST_ITEM(g_object_ref(item)), filling_->page);
    filling_->committed = true;
  } else if (const Posted page = blank ? PostedAt(item) : nullptr) {
    // The engine shows a posted answer's entry; when the page's own script
    // stepped there, the sink has heard of the blank page's begin.
    if (!filling_) filling_ = Filling{page, false, false, true};
    filling_->page = page;
    filling_->committed = true;
  } else {
    filling_.reset();  // another document took the blank page's place
  }
  DropGonePosted();
  return filling_.has_value();
}

void EnginePageView::PostedBlankFinished() {
  const Filling filling = *filling_;
  if (filling.told && sink_) sink_->DownloadComplete(this);
  FillPosted(filling.page);
}

void EnginePageView::DropGonePosted() {
  if (postedEntries_.empty()) return;
  WebKitBackForwardList* list = webkit_web_view_get_back_forward_list(web_);
  WebKitBackForwardListItem* current = webkit_back_forward_list_get_current_item(list);
  GList* back = webkit_back_forward_list_get_back_list(list);
  GList* forward = webkit_back_forward_list_get_forward_list(list);
  std::erase_if(postedEntries_, [&](const auto& entry) {
    if (entry.first == current || g_list_find(back, entry.first) || g_list_find(forward, entry.first)) return false;
    g_object_unref(entry.first);
    return true;
  });
  g_list_free(back);
  g_list_free(forward);
}

void EnginePageView::DropAllPosted() {
  for (const auto& entry : postedEntries_) g_object_unref(entry.first);
  postedEntries_.clear();
}

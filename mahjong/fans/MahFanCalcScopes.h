#pragma once

#include "mahjong/fans/SearchMemo.h"

// Marks a fan check in progress: a search started inside one must leave the
// calculator's loaded decomposition as it found it.
class CheckScope {
public:
    explicit CheckScope(int& depth) : depth_(depth) { ++depth_; }
    CheckScope(const CheckScope&) = delete;
    CheckScope& operator=(const CheckScope&) = delete;
    ~CheckScope() { --depth_; }

private:
    int& depth_;
};

// Marks a top-level calculator call that runs checkers; the memo lives
// exactly as long as the outermost one.
class SearchScope {
public:
    SearchScope(int& depth, SearchMemo& memo) : depth_(depth), memo_(memo)
    {
        if (depth_++ == 0)
            memo_.Clear();
    }
    SearchScope(const SearchScope&) = delete;
    SearchScope& operator=(const SearchScope&) = delete;
    ~SearchScope()
    {
        if (--depth_ == 0)
            memo_.Clear();
    }

private:
    int& depth_;
    SearchMemo& memo_;
};

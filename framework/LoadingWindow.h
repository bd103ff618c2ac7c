#pragma once
// The plain window shown while resources load: a borderless window in the
// middle of the work area showing one bitmap (Layout.ini [LOADWND]
// RESLOADING). Headless runs only log it.
#include <memory>
#include <string>

class BaseWnd;

class LoadingWindow {
public:
    LoadingWindow();
    ~LoadingWindow();
    // Shows the bitmap file (resolved against the base folder); a missing
    // bitmap leaves the window empty.
    void Show(const std::string& bitmap);
    void Hide();

private:
    std::unique_ptr<BaseWnd> window_;
};

// WindowRequests that keep which windows are shown and every request made.
#pragma once

#include "shared/window_requests.h"

#include <set>
#include <vector>

namespace sonette {

class FakeWindowRequests final : public WindowRequests {
public:
    enum class Request { Show, Hide, Close };

    void show_window(WindowRole role) override
    {
        requests.push_back({Request::Show, role});
        shown.insert(role);
    }
    void hide_window(WindowRole role) override
    {
        requests.push_back({Request::Hide, role});
        shown.erase(role);
    }
    void close_window(WindowRole role) override
    {
        requests.push_back({Request::Close, role});
        shown.erase(role);
    }
    bool is_window_shown(WindowRole role) const override { return shown.count(role) != 0; }

    struct Made {
        Request request;
        WindowRole role;
        bool operator==(const Made&) const = default;
    };
    std::vector<Made> requests;
    std::set<WindowRole> shown;
};

} // namespace sonette

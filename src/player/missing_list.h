// The way from a missing list to a new one: the loader found no file of the
// current list's name, so the strip hides and the generator shows; when that
// generator closes, the strip comes back with the chooser on the catalogue,
// where a list just made can be picked.
#pragma once

#include "shared/window_requests.h"

namespace sonette {

class ListSession;

class MissingListRecovery {
public:
    MissingListRecovery(WindowRequests& windows, ListSession& session);

    // After the missing-list message.
    void list_missing();
    // The generator window closed, whoever opened it.
    void generator_closed();

private:
    WindowRequests& m_windows;
    ListSession& m_session;
    bool m_generator_stands_in = false;
};

} // namespace sonette

#include "player/missing_list.h"

#include "shared/list_session.h"

#include <utility>

namespace sonette {

MissingListRecovery::MissingListRecovery(WindowRequests& windows, ListSession& session)
    : m_windows(windows), m_session(session)
{
}

void MissingListRecovery::list_missing()
{
    m_generator_stands_in = true;
    m_windows.hide_window(WindowRole::Player);
    m_windows.show_window(WindowRole::Generator);
}

void MissingListRecovery::generator_closed()
{
    // A generator opened from a menu closes with the strip still there.
    if (!std::exchange(m_generator_stands_in, false))
        return;
    m_windows.show_window(WindowRole::Player);
    m_session.change_list();
}

} // namespace sonette

#include "player/player.h"

#include "platform/logging.h"

#include <utility>

namespace sonette {

Player::Player(PlaybackComponent& component, PlaylistModel& model, QObject* parent)
    : QObject(parent), m_component(component), m_model(model)
{
    m_component.set_listener(this);
}

Player::~Player() { m_component.set_listener(nullptr); }

bool Player::is_stopped() const
{
    return m_model.current() < 0 || m_failures_in_a_row >= m_model.count();
}

void Player::play_pause()
{
    m_playing = !m_playing;
    apply_playing_state();
    emit playing_changed(m_playing);
}

void Player::next()
{
    // A command of the user (or the loader) starts a new round of attempts.
    m_failures_in_a_row = 0;
    step_forward();
}

void Player::previous()
{
    m_failures_in_a_row = 0;
    step_backward();
}

void Player::toggle_repeat()
{
    m_repeating = !m_repeating;
    emit repeat_changed(m_repeating);
}

void Player::clear_list()
{
    m_model.clear();
    report_current();
    emit list_changed();
}

void Player::set_list(PlaylistEntries entries)
{
    m_model.load(std::move(entries));
    report_current();
    emit list_changed();
}

void Player::step_forward()
{
    m_direction = Direction::Forward;
    step();
}

void Player::step_backward()
{
    m_direction = Direction::Backward;
    step();
}

int Player::neighbour(int position) const
{
    // With no entry current (-1) a step backward lands on the last entry.
    const int count = m_model.count();
    if (m_direction == Direction::Forward)
        return position + 1 >= count ? 0 : position + 1;
    return position - 1 < 0 ? count - 1 : position - 1;
}

// Entries that are known unplayable without opening them (missing files,
// drive paths) are passed over here in one loop: a list of a million of them
// is one pass of stat calls, not a million turns of the event loop with a
// change signal each. The last entry of a run that fails throughout is still
// handed over, and its failure (which the component reports later) ends it.
void Player::step()
{
    m_component.stop();
    if (m_model.is_empty())
        return;
    const int count = m_model.count();
    int position = neighbour(m_model.current());
    int passed_over = 0;
    while (m_failures_in_a_row + 1 < count) {
        const QString reason = m_component.unplayable_reason(m_model.path(position));
        if (reason.isEmpty())
            break;
        if (passed_over < kLoggedFailures)
            qCWarning(lc_playback).noquote() << "cannot play" << m_model.path(position) << "-" << reason;
        ++passed_over;
        ++m_failures_in_a_row;
        position = neighbour(position);
    }
    if (passed_over > kLoggedFailures)
        qCWarning(lc_playback).noquote() << "passed over" << passed_over - kLoggedFailures
                                         << "more entries that cannot be played";
    m_model.set_current(position);
    hand_over_current();
}

void Player::hand_over_current()
{
    m_component.set_clip(m_model.path(m_model.current()));
    apply_playing_state();
}

void Player::apply_playing_state()
{
    if (m_playing)
        m_component.play();
    else
        m_component.stop();
    changetip();
    m_model.highlight_current();
    report_current();
}

void Player::changetip()
{
    const int current = m_model.current();
    QString tip;
    if (m_model.has_position(current)) {
        tip = QString::number(current + 1) + QLatin1Char('/') +
              QString::number(m_model.count()) + QStringLiteral("  ") +
              m_model.name(current);
    }
    if (tip != m_tip) {
        m_tip = tip;
        emit tip_changed(m_tip);
    }
    // A list command may have moved the current entry to another position.
    report_current();
}

void Player::report_current()
{
    if (m_model.current() == m_reported_current) {
        report_stopped();
        return;
    }
    m_reported_current = m_model.current();
    emit current_changed(m_reported_current);
    report_stopped();
}

void Player::report_stopped()
{
    if (is_stopped() == m_reported_stopped)
        return;
    m_reported_stopped = is_stopped();
    emit stopped_changed(m_reported_stopped);
}

void Player::clip_ended()
{
    m_failures_in_a_row = 0;
    m_audio_output_failure.clear();
    m_audio_output_failure_told = false;
    // With repeat on the current entry steps back (through -1 for the first
    // entry), so the step forward starts the same entry again.
    if (m_repeating)
        m_model.set_current(m_model.current() - 1);
    step_forward();
}

// Only the end of a clip resets the run of failures, never its opening: with
// no working audio output every clip opens and then fails, and counting that
// as success would cycle through the list for ever.
void Player::clip_failed(const QString& reason)
{
    const int current = m_model.current();
    const QString clip = current >= 0 && current < m_model.count() ? m_model.path(current) : QString();
    qCWarning(lc_playback).noquote() << "cannot play" << clip << "-" << reason;
    ++m_failures_in_a_row;
    if (m_failures_in_a_row >= m_model.count()) {
        report_stopped();
        tell_audio_output_failure();
        return;
    }
    if (m_direction == Direction::Forward)
        step_forward();
    else
        step_backward();
}

void Player::audio_output_failed(const QString& reason) { m_audio_output_failure = reason; }

// Otherwise the strip would look as if it played, with no sound at all.
void Player::tell_audio_output_failure()
{
    if (m_audio_output_failure.isEmpty() || std::exchange(m_audio_output_failure_told, true))
        return;
    emit no_audio_output(m_audio_output_failure);
}

} // namespace sonette

// The logic of the copy window fm_copy: the destination directories, the
// counters and the copy step that its 500 ms timer runs.
//
// At each tick with no copy in flight and no message shown, the next file of
// the list starts copying on the copier (one file per tick); its result comes
// back on the UI thread and is applied there. Each destination costs one more
// tick (the one that moves to it) and the completion message comes one tick
// after the last file of the last destination.
//
// Counters are 64-bit (30,000 entries to three destinations do not fit 16
// bits); the progress bar's 32-bit range is scaled when the plan exceeds it.
// The list is taken as it stands when copying starts, so a reload or a
// temporary delete meanwhile cannot shift it. A file that fails for a reason
// other than the three with messages is not counted as copied; the
// completion message says how many there were.
#pragma once

#include "platform/message_box.h"
#include "player/file_copy.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace sonette {

// The extension of the file name of path (".mp3"), the dot included; empty
// when the file name holds no ".". A "." in a directory name does not count.
QString get_hz(const QString& path);

class CopyEngine final : public QObject {
    Q_OBJECT
public:
    // current_list gives the full paths of the player's list, in order.
    CopyEngine(std::function<std::vector<QString>()> current_list, FileCopier& copier,
               MessageBox& messages, QObject* parent = nullptr);

    const std::vector<QString>& destinations() const { return m_destinations; }
    // lb_ls, "X/Y": the destination being filled (from 1; 0 before the
    // start) of how many.
    QString destination_counter() const;
    // lb_all, "a/b": copies counted of copies planned; empty before the start.
    QString copy_counter() const;
    qint64 copied() const { return m_copied; }
    qint64 planned() const { return m_planned; }
    qint64 not_copied() const { return m_not_copied; }
    int bar_max() const;
    int bar_value() const;
    // fm_des: disabled once copying starts.
    bool is_frame_enabled() const { return !m_started; }
    // The timer runs while this is true.
    bool is_running() const { return m_started && !m_finished; }
    bool is_copy_in_flight() const { return m_in_flight; }

    // A directory confirmed in the directory chooser ("/" added if missing).
    // Only before the start.
    void take_destination(const QString& directory);
    // cm_del with the selected row; nothing for a row outside the list.
    void remove_destination(int row);
    // cm: with no destination nothing happens; a second press is ignored.
    void start();
    // One tick. Does nothing while a copy is in flight or a message is shown.
    void step();

signals:
    void state_changed();
    // The completion message was dismissed: the window is to close.
    void finished();

private:
    qint64 last_index() const { return qint64(m_sources.size()) - 1; }
    const QString& current_destination() const;
    void start_copy(qint64 index);
    void apply(const CopyResult& result, qint64 index);
    void show_message(const QString& text);
    void finish();

    std::function<std::vector<QString>()> m_current_list;
    FileCopier& m_copier;
    MessageBox& m_messages;

    std::vector<QString> m_destinations;
    std::vector<QString> m_sources;
    qint64 m_destination_number = 0; // X
    qint64 m_index = -1;             // the entry copied last
    qint64 m_copied = 0;             // a
    qint64 m_planned = 0;            // b
    qint64 m_not_copied = 0;
    bool m_started = false;
    bool m_finished = false;
    bool m_in_flight = false;
    bool m_showing_message = false;
};

} // namespace sonette

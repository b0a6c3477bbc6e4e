// The logic of the playlist generator fm_listcreator: the picked directories,
// the pattern, generating a new list file and the editor shortcut.
//
// The picked directories are kept as a list (a folder name may hold ";", so
// the text the window shows is never split again). Generating walks them on
// a worker thread, one directory per step, because a single directory read
// on a cold cache or a network mount can take seconds, which no bound on a
// step of the UI thread could limit; the busy indicator keeps sweeping and
// the window ignores input until the result is back on the UI thread.
#pragma once

#include "platform/clock.h"
#include "platform/message_box.h"
#include "player/directory_walk.h"
#include "shared/file_pattern.h"
#include "player/new_list_file.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace sonette {

// The walk and the writing of the list, as one job; step() is the unit.
class ListGeneration {
public:
    ListGeneration(std::vector<QString> directories, const QString& pattern, QString program_dir,
                   QDate today);

    // One directory of the walk, or, once the walk is complete, the writing
    // of the list. False when the job is done.
    bool step();
    bool is_done() const { return m_done; }
    const NewListFile& result() const { return m_result; }
    qint64 file_count() const { return m_walk.file_count(); }
    qint64 left_out_count() const { return m_walk.left_out_count(); }

private:
    DirectoryWalk m_walk;
    QString m_program_dir;
    QDate m_today;
    NewListFile m_result;
    bool m_done = false;
};

struct ListCreatorServices {
    MessageBox& messages;
    const Clock& clock;
    // Starts the editor on the current list; false (having told the user)
    // when it could not be started.
    std::function<bool()> start_editor;
};

class ListCreator final : public QObject {
    Q_OBJECT
public:
    ListCreator(ListCreatorServices services, QString program_dir, QObject* parent = nullptr);
    // Stops a generation in progress and waits for its worker.
    ~ListCreator() override;

    const std::vector<QString>& directories() const { return m_directories; }
    // Text1: each picked directory followed by ";".
    QString directory_text() const;
    const QString& pattern() const { return m_pattern; }
    // Frame1: disabled for good once a generation has started.
    bool is_options_enabled() const { return m_options_enabled; }
    bool is_generating() const { return m_worker.joinable(); }

    // A directory confirmed in the directory chooser; a "/" is added when
    // it has none at its end.
    void take_directory(const QString& directory);
    void set_pattern(const QString& pattern) { m_pattern = pattern; }
    // Command2. With no directory picked, a message and nothing else;
    // otherwise the options are disabled, the directories are taken out of
    // the field and the walk starts. Ignored while a walk runs.
    void generate();
    // Command3: true when the editor started and the window is to close.
    bool edit_by_hand();

signals:
    void state_changed();
    // The generation is over and its messages have been shown.
    void generated(const sonette::NewListFile& file);

private:
    void finish(std::shared_ptr<ListGeneration> job);

    ListCreatorServices m_services;
    QString m_program_dir;
    std::vector<QString> m_directories;
    QString m_pattern = kDefaultMediaPattern;
    bool m_options_enabled = true;
    std::atomic<bool> m_cancelled{false};
    std::thread m_worker;
};

} // namespace sonette

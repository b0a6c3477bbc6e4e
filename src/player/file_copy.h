// Copying one file of the list into a destination directory, safely, and a
// worker thread that does it off the UI thread.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace sonette {

enum class CopyOutcome {
    Copied,
    SameFile,         // the target is the source itself: nothing to do
    FullDisk,         // ENOSPC or EDQUOT on the destination
    MissingDirectory, // the destination does not exist or is not a directory
    MissingSource,    // no file at the source path
    Failed,           // anything else, error says what
    Cancelled,
};

struct CopyResult {
    CopyOutcome outcome = CopyOutcome::Failed;
    QString error; // for the log, when not Copied or SameFile
};

// Copies source to target (a file in an existing directory). The data go to
// a hidden temporary file in that directory, which is flushed and renamed
// over the target only when complete: a full disk or a cancel never destroys
// an existing target nor leaves a truncated one. A source that is not a
// regular file (a pipe, a device) is not read. copy_file_range does the
// work, with a read/write loop where it cannot (across some file systems).
// cancelled is looked at between chunks.
[[nodiscard]] CopyResult copy_file(const QString& source, const QString& target,
                                   const std::atomic<bool>& cancelled);

// Where the copy engine's copies run; done is called on the UI thread.
class FileCopier {
public:
    using Done = std::function<void(CopyResult)>;
    virtual ~FileCopier() = default;
    // At most one copy at a time.
    virtual void start(const QString& source, const QString& target, Done done) = 0;
};

// One worker thread for the copies. Destroying it cancels a copy in flight
// (its temporary file is removed) and waits for the worker; done is then
// never called.
class ThreadedFileCopier final : public QObject, public FileCopier {
    Q_OBJECT
public:
    explicit ThreadedFileCopier(QObject* parent = nullptr);
    ~ThreadedFileCopier() override;

    void start(const QString& source, const QString& target, Done done) override;

private:
    struct Job {
        QString source;
        QString target;
        Done done;
    };

    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Job> m_job;
    bool m_stopping = false;
    std::atomic<bool> m_cancelled{false};
    std::thread m_worker;
};

} // namespace sonette

#include "player/copy_engine.h"

#include "shared/list_paths.h"
#include "shared/version.h"

#include <QLoggingCategory>

#include <algorithm>
#include <limits>
#include <utility>

namespace sonette {

namespace {
Q_LOGGING_CATEGORY(lcCopy, "sonette.copy")

constexpr qint64 kBarLimit = std::numeric_limits<int>::max();

qsizetype file_name_start(const QString& path)
{
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return separator + 1;
}
} // namespace

QString get_hz(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= file_name_start(path) ? path.mid(dot) : QString();
}

CopyEngine::CopyEngine(std::function<std::vector<QString>()> current_list, FileCopier& copier,
                       MessageBox& messages, QObject* parent)
    : QObject(parent),
      m_current_list(std::move(current_list)),
      m_copier(copier),
      m_messages(messages)
{
}

QString CopyEngine::destination_counter() const
{
    return QStringLiteral("%1/%2").arg(m_destination_number).arg(m_destinations.size());
}

QString CopyEngine::copy_counter() const
{
    return m_started ? QStringLiteral("%1/%2").arg(m_copied).arg(m_planned) : QString();
}

int CopyEngine::bar_max() const { return int(std::min(m_planned, kBarLimit)); }

int CopyEngine::bar_value() const
{
    if (m_planned <= kBarLimit)
        return int(m_copied);
    return int(double(m_copied) * double(kBarLimit) / double(m_planned));
}

void CopyEngine::take_destination(const QString& directory)
{
    if (m_started || directory.isEmpty())
        return;
    m_destinations.push_back(directory.endsWith(u'/') ? directory : directory + u'/');
    emit state_changed();
}

void CopyEngine::remove_destination(int row)
{
    if (m_started || row < 0 || std::size_t(row) >= m_destinations.size())
        return;
    m_destinations.erase(m_destinations.begin() + row);
    emit state_changed();
}

void CopyEngine::start()
{
    if (m_started || m_destinations.empty())
        return;
    m_started = true;
    m_sources = m_current_list ? m_current_list() : std::vector<QString>{};
    m_planned = qint64(m_destinations.size()) * qint64(m_sources.size());
    m_destination_number = 1;
    m_copied = 0;
    m_index = -1;
    emit state_changed();
}

const QString& CopyEngine::current_destination() const
{
    return m_destinations[std::size_t(m_destination_number - 1)];
}

void CopyEngine::step()
{
    if (!is_running() || m_in_flight || m_showing_message)
        return;
    const qint64 i = ++m_index;
    if (i <= last_index()) {
        start_copy(i);
        return;
    }
    if (m_destination_number >= qint64(m_destinations.size())) {
        finish();
        return;
    }
    ++m_destination_number;
    m_index = -1;
    emit state_changed();
}

void CopyEngine::start_copy(qint64 index)
{
    const QString& source = m_sources[std::size_t(index)];
    const QString target = current_destination() + display_name(source) + get_hz(source);
    m_in_flight = true;
    m_copier.start(source, target, [this, index](const CopyResult& result) {
        apply(result, index);
    });
}

void CopyEngine::apply(const CopyResult& result, qint64 index)
{
    m_in_flight = false;
    const QString& source = m_sources[std::size_t(index)];
    switch (result.outcome) {
    case CopyOutcome::Copied:
    case CopyOutcome::SameFile:
        ++m_copied;
        break;
    case CopyOutcome::FullDisk:
        qCWarning(lcCopy, "destination %s is full: %s", qUtf8Printable(current_destination()),
                  qUtf8Printable(result.error));
        m_index = last_index();
        show_message(tr("磁盘(%1)空间已满，将自动跳过这个目录。").arg(current_destination()));
        break;
    case CopyOutcome::MissingDirectory:
        qCWarning(lcCopy, "destination %s cannot be used: %s",
                  qUtf8Printable(current_destination()), qUtf8Printable(result.error));
        m_index = last_index();
        show_message(tr("目录(%1)无法找到，将自动跳过。").arg(current_destination()));
        break;
    case CopyOutcome::MissingSource:
        qCWarning(lcCopy, "source %s is missing", qUtf8Printable(source));
        show_message(tr("文件(%1)没有找到，将自动跳过。").arg(source));
        break;
    case CopyOutcome::Failed:
        qCWarning(lcCopy, "cannot copy %s to %s: %s", qUtf8Printable(source),
                  qUtf8Printable(current_destination()), qUtf8Printable(result.error));
        ++m_not_copied;
        break;
    case CopyOutcome::Cancelled:
        break;
    }
    emit state_changed();
}

void CopyEngine::show_message(const QString& text)
{
    // The message box runs its own event loop, in which the timer goes on
    // ticking: those ticks must do nothing.
    m_showing_message = true;
    m_messages.show(text, player_title(), MessageIcon::None, MessageButtons::Ok);
    m_showing_message = false;
}

void CopyEngine::finish()
{
    m_finished = true;
    emit state_changed();
    QString text = tr("已经完成所有文件的复制，点击确认退出");
    if (m_not_copied > 0)
        text += tr("\r\n其中有 %1 个文件没有复制成功。").arg(m_not_copied);
    show_message(text);
    emit finished();
}

} // namespace sonette

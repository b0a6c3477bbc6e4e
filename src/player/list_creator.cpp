#include "player/list_creator.h"

#include "shared/version.h"

#include <QLoggingCategory>

#include <utility>

namespace sonette {

namespace {
Q_LOGGING_CATEGORY(lcGenerator, "sonette.generator")

QString with_trailing_slash(const QString& directory)
{
    return directory.endsWith(u'/') ? directory : directory + u'/';
}
} // namespace

ListGeneration::ListGeneration(std::vector<QString> directories, const QString& pattern,
                               QString program_dir, QDate today)
    : m_walk(std::move(directories), FilePattern(pattern)),
      m_program_dir(std::move(program_dir)),
      m_today(today)
{
}

bool ListGeneration::step()
{
    if (m_done)
        return false;
    if (m_walk.step())
        return true;
    m_result = write_new_list(m_program_dir, m_today, m_walk.lines());
    m_done = true;
    return false;
}

ListCreator::ListCreator(ListCreatorServices services, QString program_dir, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_program_dir(std::move(program_dir))
{
}

ListCreator::~ListCreator()
{
    m_cancelled = true;
    if (m_worker.joinable())
        m_worker.join();
}

QString ListCreator::directory_text() const
{
    QString text;
    for (const QString& directory : m_directories)
        text += directory + u';';
    return text;
}

void ListCreator::take_directory(const QString& directory)
{
    if (directory.isEmpty())
        return;
    m_directories.push_back(with_trailing_slash(directory));
    emit state_changed();
}

void ListCreator::generate()
{
    if (is_generating())
        return;
    if (m_directories.empty()) {
        m_services.messages.show(tr("请先选择包含媒体文件的路径"), player_title(),
                                 MessageIcon::None, MessageButtons::Ok);
        return;
    }
    m_options_enabled = false;
    auto job = std::make_shared<ListGeneration>(std::exchange(m_directories, {}), m_pattern,
                                                m_program_dir, m_services.clock.today());
    m_worker = std::thread([this, job] {
        while (!m_cancelled && job->step()) {
        }
        if (m_cancelled)
            return;
        QMetaObject::invokeMethod(this, [this, job] { finish(job); }, Qt::QueuedConnection);
    });
    emit state_changed();
}

void ListCreator::finish(std::shared_ptr<ListGeneration> job)
{
    m_worker.join();
    const NewListFile& file = job->result();
    if (!file.is_written()) {
        qCWarning(lcGenerator, "cannot write the list %s: %s", qUtf8Printable(file.path),
                  qUtf8Printable(file.error));
        m_services.messages.show(
            tr("无法写入列表文件(%1)：%2").arg(file.path, file.error), player_title(),
            MessageIcon::Exclamation, MessageButtons::Ok);
    } else if (job->left_out_count() > 0) {
        qCWarning(lcGenerator, "%lld names left out of %s", job->left_out_count(),
                  qUtf8Printable(file.path));
        m_services.messages.show(
            tr("列表(%1)已经生成，其中有 %2 个文件的名称含有换行符或不是有效的 UTF-8 "
                           "编码，没有写入列表。")
                .arg(file.name)
                .arg(job->left_out_count()),
            player_title(), MessageIcon::Information, MessageButtons::Ok);
    }
    emit state_changed();
    emit generated(file);
}

bool ListCreator::edit_by_hand()
{
    if (is_generating())
        return false;
    return m_services.start_editor && m_services.start_editor();
}

} // namespace sonette

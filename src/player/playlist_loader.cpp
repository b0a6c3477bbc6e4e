#include "player/playlist_loader.h"

#include "player/player.h"
#include "shared/playlist_file.h"
#include "shared/version.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

namespace sonette {

namespace {
QString missing_list_text() { return QCoreApplication::translate("sonette::PlaylistLoader", "没有有效的播放列表文件\r\n请使用生成器生成"); }
QString unusable_list_text() { return QCoreApplication::translate("sonette::PlaylistLoader", "播放列表文件无法使用："); }
QString use_generator_text() { return QCoreApplication::translate("sonette::PlaylistLoader", "\r\n请使用生成器生成"); }
QString no_audio_output_text() { return QCoreApplication::translate("sonette::PlaylistLoader", "无法打开音频输出，播放不出声音："); }
} // namespace

PlaylistLoader::PlaylistLoader(Player& player, MessageBox& messages, QString program_dir)
    : m_player(player), m_messages(messages), m_program_dir(std::move(program_dir))
{
}

LoadOutcome PlaylistLoader::load_pls(const QString& list_path)
{
    m_player.clear_list();
    PlaylistReadResult read = read_playlist_file(list_path, m_program_dir, PathStyle::Posix);
    if (read.status == ReadStatus::Ok) {
        m_player.set_list(std::move(read.entries));
        m_player.next();
        return LoadOutcome::Loaded;
    }
    if (read.status == ReadStatus::Missing) {
        report_missing_list();
        return LoadOutcome::Missing;
    }
    // A folder, a pipe, a file that cannot be read or that is not text: the
    // user is told which file it is, since its name alone looks like a list.
    // A file too large to be a list is told with its size (the reader's text).
    const QFileInfo file(list_path);
    const bool too_large = file.isFile() && quint64(file.size()) > max_list_file_bytes;
    m_messages.show(unusable_list_text() + (too_large ? read.error : file.fileName()) + use_generator_text(),
                    player_title(), MessageIcon::Exclamation, MessageButtons::Ok);
    return LoadOutcome::Unusable;
}

void PlaylistLoader::load_files(const QStringList& full_paths)
{
    m_player.clear_list();
    PlaylistEntries entries;
    entries.paths.assign(full_paths.begin(), full_paths.end());
    m_player.set_list(std::move(entries));
    m_player.next();
}

void PlaylistLoader::report_no_audio_output(const QString& reason)
{
    m_messages.show(no_audio_output_text() + reason, player_title(), MessageIcon::Exclamation,
                    MessageButtons::Ok);
}

void PlaylistLoader::report_missing_list()
{
    m_messages.show(missing_list_text(), player_title(), MessageIcon::Exclamation, MessageButtons::Ok);
}

} // namespace sonette

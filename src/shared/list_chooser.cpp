#include "shared/list_chooser.h"

#include "platform/logging.h"
#include "shared/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include <sys/stat.h>

namespace sonette {

namespace {
const QString kLastList = QStringLiteral("LastList");

// A new name must stay a plain file name in the program directory.
// A name that begins with "." would hide the list from the chooser (and
// covers "." and ".."), and a control character (NUL, a line break) would
// cut the name short or break it over lines.
bool is_plain_file_name(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')))
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Renaming over a folder, a pipe or a device would replace it: only a
// regular file (or a link, which is replaced itself) of the new name may go.
bool may_be_replaced(const QByteArray& path)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        return true;
    return S_ISREG(status.st_mode) || S_ISLNK(status.st_mode);
}
} // namespace

ChooserHost ChooserHost::player(std::function<LoadOutcome(const QString&)> load_pls)
{
    return {QStringLiteral("Main"), player_title(), std::move(load_pls)};
}

ChooserHost ChooserHost::editor(std::function<LoadOutcome(const QString&)> load_ps)
{
    return {QStringLiteral("Setwright"), editor_title(), std::move(load_ps)};
}

QString command_line_text(const QStringList& arguments_after_program)
{
    return arguments_after_program.join(QLatin1Char(' '));
}

QStringList list_catalogue(const QString& program_dir)
{
    return QDir(program_dir).entryList({QStringLiteral("*.lst")}, QDir::Files,
                                       QDir::Name | QDir::IgnoreCase);
}

ListChooser::ListChooser(SettingsStore& settings, MessageBox& messages, QString program_dir,
                         QString command_line, QString current_list_name, ChooserHost host)
    : m_settings(settings),
      m_messages(messages),
      m_program_dir(std::move(program_dir)),
      m_command_line(std::move(command_line)),
      m_list_name(std::move(current_list_name)),
      m_host(std::move(host))
{
}

ListChooser::Opening ListChooser::open(ChooserStart start)
{
    if (start == ChooserStart::StartUp) {
        if (!m_command_line.isEmpty()) {
            accept(m_command_line);
            return Opening::Accepted;
        }
        if (opens_from_last_list())
            return Opening::Accepted;
    }
    fill_list();
    if (start == ChooserStart::StartUp && m_catalogue.size() == 1) {
        accept(m_catalogue.first());
        return Opening::Accepted;
    }
    // Changing lists when none is left keeps the list in use.
    if (m_catalogue.isEmpty() && start == ChooserStart::StartUp)
        m_list_name = kEmptyCatalogue;
    return Opening::WaitingForUser;
}

bool ListChooser::opens_from_last_list()
{
    const QString last_list =
        m_settings.value(kSettingsApplication, m_host.settings_section, kLastList, {});
    // A list deleted since it was last used would otherwise bring its
    // message back at every start.
    if (last_list.isEmpty() || !QFileInfo::exists(list_path(last_list)))
        return false;
    accept(last_list);
    return true;
}

void ListChooser::accept(const QString& list_name)
{
    m_list_name = list_name;
    m_accepted = true;
    const LoadOutcome outcome = m_host.accept ? m_host.accept(list_name) : LoadOutcome::Loaded;
    remember(list_name, outcome);
}

void ListChooser::remember(const QString& list_name, LoadOutcome outcome)
{
    if (outcome != LoadOutcome::Unusable) {
        m_settings.set_value(kSettingsApplication, m_host.settings_section, kLastList, list_name);
        return;
    }
    // A file that is no list is forgotten where it was remembered.
    if (m_settings.value(kSettingsApplication, m_host.settings_section, kLastList, {}) == list_name)
        m_settings.set_value(kSettingsApplication, m_host.settings_section, kLastList, {});
}

void ListChooser::fill_list()
{
    m_catalogue = list_catalogue(m_program_dir);
    m_selection = -1;
}

void ListChooser::select(int row)
{
    m_selection = row >= 0 && row < m_catalogue.size() ? row : -1;
}

void ListChooser::click(int row)
{
    if (row < 0 || row >= m_catalogue.size())
        return;
    m_selection = row;
    m_rename_enabled = true;
    m_new_name = m_catalogue.at(row);
}

void ListChooser::choose()
{
    if (m_selection < 0)
        return;
    accept(m_catalogue.at(m_selection));
}

void ListChooser::rename()
{
    if (m_selection < 0)
        return;
    const QString old_name = m_catalogue.at(m_selection);
    QString new_name = m_new_name;
    if (!new_name.endsWith(QLatin1String("lst")))
        new_name += QLatin1String(".lst");
    const auto refuse = [this] {
        m_messages.show(QCoreApplication::translate("sonette::ListChooser", "无效的列表文件名：") + m_new_name, m_host.message_title,
                        MessageIcon::Exclamation, MessageButtons::Ok);
    };
    if (!is_plain_file_name(m_new_name) || !is_plain_file_name(new_name))
        return refuse();
    if (new_name == old_name)
        return;
    // One atomic step: the old name disappears only when the new file is
    // complete, and a list of the new name is replaced whole or not at all.
    const QByteArray from = QFile::encodeName(list_path(old_name));
    const QByteArray to = QFile::encodeName(list_path(new_name));
    if (!may_be_replaced(to))
        return refuse();
    if (std::rename(from.constData(), to.constData()) != 0)
        qCWarning(lc_lists).noquote() << "cannot rename the list" << list_path(old_name) << "to"
                                      << list_path(new_name) << "-" << qt_error_string(errno);
    m_new_name.clear();
    fill_list();
}

ListChooser::Closing ListChooser::close() const
{
    return m_list_name.isEmpty() ? Closing::EndProgram : Closing::Closed;
}

QString ListChooser::list_path(const QString& name) const
{
    return QDir(m_program_dir).filePath(name);
}

} // namespace sonette

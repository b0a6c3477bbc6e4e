#include "editor/editor.h"

#include "editor/list_writer.h"
#include "platform/logging.h"
#include "shared/new_listname.h"
#include "shared/playlist_file.h"
#include "shared/version.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

namespace sonette {

namespace {
QString close_question()
{
    return QCoreApplication::translate("sonette::Editor", "是否确认放弃以前的全部操作，并退出？");
}
} // namespace

Editor::Editor(EditorServices services, WindowRequests& windows, QString program_dir,
               QString command_line, QObject* parent)
    : QObject(parent),
      m_services(services),
      m_windows(windows),
      m_program_dir(program_dir),
      m_session(services.settings, services.messages, windows, ListSession::Binding::Editor,
                std::move(program_dir), std::move(command_line),
                [this](const QString& list_path) { return load_ps(list_path); }),
      m_log(services.clock)
{
    connect(&m_session, &ListSession::enabled_changed, this, [this] { update_enabled(); });
    connect(&m_session, &ListSession::end_program, this, &Editor::end_program);
}

Editor::~Editor() = default;

void Editor::start()
{
    m_session.start_up();
}

void Editor::change_list()
{
    // Their own close steps run first; the chooser then disables the window.
    close_add();
    cancel_move();
    m_session.change_list();
}

void Editor::chooser_closed()
{
    m_session.chooser_closed();
}

LoadOutcome Editor::load_ps(const QString& list_path)
{
    LoadOutcome outcome = LoadOutcome::Loaded;
    QString unreadable;
    reset_entries([&] {
        m_list.clear();
        m_focus = -1;
        if (m_session.current_list_name() == kEmptyCatalogue)
            return;
        ListFileBytes file = read_list_file_bytes(list_path);
        switch (file.status) {
        case ReadStatus::Ok:
            m_list.load(file.bytes);
            break;
        case ReadStatus::Missing:
            outcome = LoadOutcome::Missing; // created by the first save
            break;
        case ReadStatus::Unreadable:
        case ReadStatus::NotText:
            qCWarning(lc_lists()).noquote() << file.error;
            unreadable = file.error;
            outcome = LoadOutcome::Unusable;
            break;
        }
    });
    m_unreadable_error = unreadable;
    if (!unreadable.isEmpty())
        show_error(unreadable + QCoreApplication::translate("sonette::Editor", "\r\n编辑器不会覆盖这个文件。"));
    return outcome;
}

void Editor::save()
{
    if (!m_unreadable_error.isEmpty()) {
        show_error(m_unreadable_error + QCoreApplication::translate("sonette::Editor", "\r\n为免丢失它的内容，列表没有保存。"));
        return;
    }
    const bool new_list = current_list_name() == kEmptyCatalogue;
    const QString name =
        new_list ? new_listname(m_program_dir, m_services.clock.today()) : current_list_name();
    const QString path = QDir(m_program_dir).filePath(name);
    const TextEncoding encoding = new_list ? TextEncoding::Utf8 : m_list.encoding();
    const SaveResult result = save_list_file(path, list_file_content(m_list, encoding));
    if (!result.ok) {
        qCWarning(lc_lists()).noquote() << result.error;
        show_error(result.error);
        return;
    }
    if (new_list)
        m_session.name_new_list(name);
    append_log_head(log_text::saved_head());
}

void Editor::delete_selected()
{
    append_log_head(log_text::delete_head());
    if (m_list.selected_count() == 0)
        return;
    std::vector<QString> names;
    reset_entries([&] {
        // The focus stays on the entry it was on, or on the next one left.
        int focus = 0;
        for (int row = 0; row < m_focus && row < m_list.count(); ++row)
            focus += m_list.is_selected(row) ? 0 : 1;
        names = m_list.delete_selected();
        m_focus = m_focus < 0 || m_list.is_empty() ? -1 : std::min(focus, m_list.count() - 1);
    });
    append_log_entries(log_text::deleted_entry(), names);
}

void Editor::invert_selection()
{
    if (m_list.is_empty())
        return;
    m_list.invert_selection();
    emit selection_changed(0, m_list.count() - 1);
}

void Editor::toggle(int row)
{
    if (row < 0 || row >= m_list.count())
        return;
    set_focus(row);
    m_list.toggle(row);
    emit selection_changed(row, row);
}

void Editor::set_focus(int row)
{
    if (row < -1 || row >= m_list.count() || row == m_focus)
        return;
    m_focus = row;
    emit focus_changed(row);
}

void Editor::open_add()
{
    // Opening it again only brings it up.
    if (!m_add_open) {
        m_add_open = true;
        append_log_head(log_text::add_opened_head());
    }
    m_windows.show_window(WindowRole::ChooseFile);
}

void Editor::add_files(const std::vector<QString>& paths)
{
    if (!can_add() || paths.empty())
        return;
    const int first = m_list.count();
    emit entries_about_to_append(first, first + int(paths.size()) - 1);
    m_list.append(paths);
    emit entries_appended();
    std::vector<QString> names;
    names.reserve(paths.size());
    for (const QString& path : paths)
        names.push_back(file_name_of(path).toString());
    append_log_entries(log_text::kAddedEntry, names);
    set_focus(m_list.count() - 1);
}

void Editor::close_add()
{
    if (!m_add_open)
        return;
    m_add_open = false;
    append_log_head(log_text::add_closed_head());
    m_windows.close_window(WindowRole::ChooseFile);
    emit add_window_closed();
}

void Editor::open_move()
{
    if (m_move_open)
        return;
    m_move_open = true;
    update_enabled();
    m_move_targets.clear();
    for (int row = 0; row < m_list.count(); ++row) {
        if (!m_list.is_selected(row))
            m_move_targets.push_back(m_list.name(row).toString());
    }
    m_windows.show_window(WindowRole::MoveTo);
}

void Editor::confirm_move(int target_row)
{
    if (!m_move_open)
        return;
    if (target_row >= 0 && target_row < int(m_move_targets.size())) {
        append_log_head(log_text::move_head());
        // Of equal names the first unselected entry is the target.
        const int target = m_list.first_unselected_named(m_move_targets[size_t(target_row)]);
        if (target >= 0 && m_list.selected_count() > 0) {
            std::vector<QString> names;
            reset_entries([&] {
                names = m_list.move_after(target);
                m_focus = std::min(m_focus, m_list.count() - 1);
            });
            append_log_entries(log_text::kMovedEntry, names);
        }
    }
    cancel_move();
}

void Editor::cancel_move()
{
    if (!m_move_open)
        return;
    m_move_open = false;
    m_move_targets.clear();
    update_enabled();
    m_windows.close_window(WindowRole::MoveTo);
}

bool Editor::request_close()
{
    if (!m_log.needs_close_question())
        return true;
    return m_services.messages.show(close_question(), editor_title(), MessageIcon::Exclamation,
                                    MessageButtons::YesNo) == MessageAnswer::Yes;
}

void Editor::update_enabled()
{
    const bool enabled = m_session.is_enabled() && !m_move_open;
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabled_changed(enabled);
}

void Editor::append_log_head(const QString& head)
{
    const int row = m_log.count();
    emit log_about_to_append(row, row);
    m_log.append_head(head);
    emit log_appended();
}

void Editor::append_log_entries(const QString& prefix, const std::vector<QString>& names)
{
    if (names.empty())
        return;
    const int first = m_log.count();
    emit log_about_to_append(first, first + int(names.size()) - 1);
    m_log.append_entries(prefix, names);
    emit log_appended();
}

template <typename Change>
void Editor::reset_entries(const Change& change)
{
    emit entries_about_to_reset();
    change();
    emit entries_reset();
    emit focus_changed(m_focus);
}

void Editor::show_error(const QString& text)
{
    m_services.messages.show(text, editor_title(), MessageIcon::Exclamation, MessageButtons::Ok);
}

} // namespace sonette

#include "editor/editor_windows.h"

#include "editor/editor.h"
#include "editor/fm_choosefile.h"
#include "editor/fm_editor.h"
#include "editor/fm_moveto.h"
#include "platform/qt_window_effects.h"
#include "shared/fmChoise.h"
#include "shared/fm_about.h"

#include <QDir>
#include <QLoggingCategory>
#include <QScreen>

namespace sonette {

namespace {
Q_LOGGING_CATEGORY(lcEditorWindows, "sonette.editor.windows")
} // namespace

EditorWindows::EditorWindows(QtWindowEffects& effects, ProcessLauncher& launcher,
                             ProgramLayout layout)
    : m_effects(effects), m_launcher(launcher), m_layout(std::move(layout))
{
}

EditorWindows::~EditorWindows()
{
    destroy_windows();
}

void EditorWindows::create_editor(Editor& editor)
{
    m_editor = &editor;
    m_editor_window = std::make_unique<fm_editor>(editor);
    m_effects.attach(WindowRole::Editor, m_editor_window.get());
    QObject::connect(&editor, &Editor::add_window_closed, m_editor_window.get(),
                     [this] { m_editor_window->centre_horizontally(); });
}

void EditorWindows::show_window(WindowRole role)
{
    if (QWidget* window = window_of(role)) {
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    QWidget* window = make_window(role);
    if (!window)
        return;
    window->show();
    if (role == WindowRole::ChooseFile && m_editor_window) {
        // Both centred at first, then side by side around the centre.
        m_editor_window->place_beside(*window);
    } else if (role == WindowRole::MoveTo || role == WindowRole::Chooser) {
        const QRect area = window->screen()->availableGeometry();
        window->move(area.center() - window->rect().center());
    }
    window->activateWindow();
}

void EditorWindows::hide_window(WindowRole role)
{
    if (QWidget* window = window_of(role))
        window->hide();
}

void EditorWindows::close_window(WindowRole role)
{
    if (QWidget* window = window_of(role); window && window->isVisible())
        window->close();
}

bool EditorWindows::is_window_shown(WindowRole role) const
{
    const QWidget* window = window_of(role);
    return window && window->isVisible();
}

void EditorWindows::destroy_windows()
{
    for (auto& [role, window] : m_windows)
        delete window.data();
    m_windows.clear();
    m_editor_window.reset();
}

QWidget* EditorWindows::window_of(WindowRole role) const
{
    if (role == WindowRole::Editor)
        return m_editor_window.get();
    const auto found = m_windows.find(role);
    return found == m_windows.end() ? nullptr : found->second.data();
}

QWidget* EditorWindows::make_window(WindowRole role)
{
    QWidget* window = nullptr;
    if (m_editor) {
        Editor& editor = *m_editor;
        switch (role) {
        case WindowRole::Chooser:
            if (ListChooser* chooser = editor.open_chooser()) {
                // fmChoise deletes itself on closing and reports it once.
                window = new fmChoise(*chooser, [&editor] { editor.chooser_closed(); });
            }
            break;
        // No parent: a disabled editor would disable them with it.
        case WindowRole::ChooseFile: window = new fm_choosefile(editor, QDir::currentPath()); break;
        case WindowRole::MoveTo: window = new fm_moveto(editor); break;
        case WindowRole::About: window = new fm_about(m_layout, m_launcher, m_effects); break;
        case WindowRole::Editor:
        case WindowRole::Player:
        case WindowRole::Playlist:
        case WindowRole::Compact:
        case WindowRole::Generator:
        case WindowRole::DirectoryChooser:
        case WindowRole::Copy:
        case WindowRole::Tips:
        case WindowRole::Help: break;
        }
    }
    if (!window) {
        qCWarning(lcEditorWindows) << "no window can be made for role" << static_cast<int>(role);
        return nullptr;
    }
    m_windows[role] = window;
    m_effects.attach(role, window);
    return window;
}

} // namespace sonette

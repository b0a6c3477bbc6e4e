// The one place that makes Setwright's windows and owns them: the editor
// window, and on the logic's request the chooser, the add window and the
// move window.
#pragma once

#include "shared/program_layout.h"
#include "shared/window_requests.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>

namespace sonette {

class Editor;
class ProcessLauncher;
class QtWindowEffects;
class fm_editor;

class EditorWindows final : public WindowRequests {
public:
    // The about window starts its mail link through launcher; every window
    // is known to effects by its role, so the about window can tell which
    // window of the program is in the foreground.
    EditorWindows(QtWindowEffects& effects, ProcessLauncher& launcher, ProgramLayout layout);
    ~EditorWindows() override;

    // Makes the editor window on the logic, which must outlive this object.
    void create_editor(Editor& editor);
    fm_editor* editor_window() const { return m_editor_window.get(); }

    // A window already shown is brought to the front and stays where it is.
    void show_window(WindowRole role) override;
    void hide_window(WindowRole role) override;
    void close_window(WindowRole role) override;
    bool is_window_shown(WindowRole role) const override;

    // Deletes every window without its close steps (the program ends).
    void destroy_windows();

private:
    QWidget* window_of(WindowRole role) const;
    QWidget* make_window(WindowRole role);

    QtWindowEffects& m_effects;
    ProcessLauncher& m_launcher;
    ProgramLayout m_layout;
    Editor* m_editor = nullptr;
    std::unique_ptr<fm_editor> m_editor_window;
    // Windows that delete themselves on closing; QPointer forgets them then.
    std::map<WindowRole, QPointer<QWidget>> m_windows;
};

} // namespace sonette

// Setwright: the composition root of the editor.
#include "editor/editor.h"
#include "editor/editor_windows.h"
#include "editor/fm_editor.h"
#include "platform/display_platform.h"
#include "platform/qmessage_box.h"
#include "platform/qprocess_launcher.h"
#include "platform/qsettings_store.h"
#include "platform/system_clock.h"
#include "platform/qt_window_effects.h"
#include "shared/accessible_button.h"
#include "shared/interface_language.h"
#include "shared/list_chooser.h"
#include "shared/program_layout.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    sonette::prepare_display_platform();
    QApplication app(argc, argv);
    sonette::install_interface_translation();
    // The editor's window closes only through its close question; the
    // chooser may be the only window for a while.
    QApplication::setQuitOnLastWindowClosed(false);
    using namespace sonette;
    let_enter_press_buttons(app);

    QSettingsStore settings;
    QMessageBoxShower messages;
    SystemClock clock;
    QProcessLauncher launcher;
    QtWindowEffects effects;
    const ProgramLayout layout = running_program_layout(QCoreApplication::applicationDirPath());
    const QString command_line = command_line_text(QCoreApplication::arguments().mid(1));

    EditorWindows windows(effects, launcher, layout);
    Editor editor({settings, messages, clock}, windows, layout.lists(), command_line);
    windows.create_editor(editor);
    fm_editor& window = *windows.editor_window();

    // Every other window goes with the program, without its close steps.
    auto end = [] { QCoreApplication::exit(0); };
    QObject::connect(&editor, &Editor::end_program, &app, end, Qt::QueuedConnection);
    QObject::connect(&window, &fm_editor::close_accepted, &app, end, Qt::QueuedConnection);

    window.show();
    window.place_centred();
    // The list is settled once the window is up, so the chooser stands above it.
    QTimer::singleShot(0, &editor, [&editor] { editor.start(); });
    const int status = QApplication::exec();
    windows.destroy_windows();
    return status;
}

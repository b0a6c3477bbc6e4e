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
#include "shared/program_options.h"
#include "shared/version.h"

#include <QCoreApplication>
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

sonette::ProgramHelp editor_help()
{
    return {QStringLiteral("Setwright"),
            QLatin1String(sonette::versions::setwright::kText),
            QCoreApplication::translate("sonette::CommandLine", "Setwright 编辑播放列表。列表文件在程序目录中，名称可以包含空格。"),
            QCoreApplication::translate("sonette::CommandLine", "[列表文件名]"),
            {{QStringLiteral("list"), QCoreApplication::translate("sonette::CommandLine", "列表文件名（各个词以空格连接）。")}}};
}

QStringList arguments_of(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    using sonette::ProgramOptions;
    // Options are answered before anything else starts, without a display:
    // a bare application object carries the translation of their texts.
    const QStringList arguments = arguments_of(argc, argv);
    const ProgramOptions options = sonette::parse_program_options(arguments, editor_help());
    if (options.action != ProgramOptions::Action::Run) {
        QCoreApplication options_only(argc, argv);
        sonette::install_interface_translation();
        const ProgramOptions answer = sonette::parse_program_options(arguments, editor_help());
        const bool refused = answer.action == ProgramOptions::Action::Refuse;
        std::fputs(answer.text.toLocal8Bit().constData(), refused ? stderr : stdout);
        return refused ? EXIT_FAILURE : EXIT_SUCCESS;
    }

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
    const QString command_line = command_line_text(options.words);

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

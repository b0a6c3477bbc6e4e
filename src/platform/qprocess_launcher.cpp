#include "platform/qprocess_launcher.h"

#include <QFileInfo>
#include <QProcess>

namespace sonette {

bool QProcessLauncher::start_detached(const QString& program, const QStringList& arguments,
                                      WindowShow show)
{
    // A desktop has no hidden-window start; a hidden start only keeps the
    // child's output away from our terminal.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    if (show == WindowShow::Hidden) {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    }
    return process.startDetached();
}

} // namespace sonette

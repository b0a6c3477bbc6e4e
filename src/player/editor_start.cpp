#include "player/editor_start.h"

#include "shared/version.h"

#include <QCoreApplication>
#include <QDir>

namespace sonette {

bool start_editor(ProcessLauncher& launcher, MessageBox& messages, const QString& program_dir,
                  const QString& list_name)
{
    const QString program = QDir(program_dir).filePath(QStringLiteral("Setwright"));
    // The editor takes an argument that starts with '-' for an option; "--"
    // before such a name keeps it a name.
    const QStringList arguments = list_name.startsWith(QLatin1Char('-'))
                                      ? QStringList{QStringLiteral("--"), list_name}
                                      : QStringList{list_name};
    if (launcher.start_detached(program, arguments, WindowShow::Normal))
        return true;
    messages.show(QCoreApplication::translate("sonette::EditorStart", "无法找到列表编辑程序Setwright.exe，请重新下载或解压缩"),
                  player_title(), MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
}

} // namespace sonette

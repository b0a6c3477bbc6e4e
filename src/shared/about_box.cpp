// The about window's logic.
#include "shared/about_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

namespace sonette {

Q_LOGGING_CATEGORY(lcAbout, "sonette.about")

namespace {

struct Component {
    const char* label; // spaces as they line up in the list; translated when shown
    const char* file;
};

constexpr Component kComponents[] = {
    {QT_TRANSLATE_NOOP("sonette::AboutBox", "        Sonette 主程序          --  "), "Sonette"},
    {QT_TRANSLATE_NOOP("sonette::AboutBox", "Sonette 列表编辑器程序  --  "), "Setwright"},
    {QT_TRANSLATE_NOOP("sonette::AboutBox", "  Sonette 专用控件集合    --  "), "libSNCtrlib.so"},
    {QT_TRANSLATE_NOOP("sonette::AboutBox", "  Sonette 专用函数集合    --  "), "libSNCommon.so"},
};

// The build-time line asks for a file that none of the deliverables is
// called, so it reads "not reachable" unless someone puts one there.
constexpr char kBuildTimeFile[] = "SN_Ctrl.ocx";

constexpr char kAuthorCredit[] = QT_TRANSLATE_NOOP("sonette::AboutBox", "Sonette 开发者（- Corvid -）");

// The registry value the mail link has always looked up first; on Linux it
// comes from the Wine registry and the link does not need it.
constexpr char kProgramsKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr char kProgramsValue[] = "ProgramFilesDir";

} // namespace

void BarFill::start(qint64 now_ms)
{
    m_started_ms = now_ms;
    m_value = 1;
    m_running = true;
}

bool BarFill::step(qint64 now_ms)
{
    if (!m_running)
        return false;
    const qint64 elapsed_ms = std::max<qint64>(0, now_ms - m_started_ms);
    if (elapsed_ms >= kFillDuration_ms) {
        m_value = kBarMax;
        m_running = false;
        return false;
    }
    m_value = std::max(1.0, std::ceil(kBarMax * double(elapsed_ms) / kFillDuration_ms));
    return true;
}

QString about_description_prefix()
{
    // A line break, not a run of blanks, starts the build time on a line of
    // its own: blanks at the end of a wrapped line take no room.
    return QCoreApplication::translate("sonette::AboutBox", "Sonette 基于 RealAudio 音频播放控件的媒体播放器    作者  ") +
           QCoreApplication::translate("sonette::AboutBox", kAuthorCredit) + QCoreApplication::translate("sonette::AboutBox", "\n生成时间    ");
}

AboutBox::AboutBox(ProgramLayout layout, ProcessLauncher& launcher)
    : m_layout(std::move(layout)), m_launcher(launcher)
{
}

void AboutBox::load()
{
    m_common = CommonLibrary::load(m_layout.libraries());
    m_components.clear();
    m_description = about_description_prefix();
    if (!m_common->is_loaded()) {
        qCWarning(lcAbout, "%s: cannot be loaded; the about window shows no versions",
                  qPrintable(m_layout.deliverable_file(QString::fromLatin1(kCommonLibraryFile))));
        return;
    }
    for (const Component& component : kComponents)
        m_components << QCoreApplication::translate("sonette::AboutBox", component.label) +
                            m_common->get_ver(m_layout.deliverable_file(QString::fromLatin1(component.file)));
    m_description += m_common->get_filetime(m_layout.deliverable_file(QString::fromLatin1(kBuildTimeFile)));
}

void AboutBox::shown(qint64 now_ms)
{
    m_activation.shown();
    m_fill.start(now_ms);
}

AboutBox::Reaction AboutBox::focus_moved(FocusTarget target, qint64 now_ms)
{
    switch (m_activation.focus_moved(target)) {
    case ActivationChange::None:
        return Reaction::None;
    case ActivationChange::Activated:
        m_fill.start(now_ms);
        return Reaction::Fill;
    case ActivationChange::Deactivated:
        m_fill.stop();
        m_activation.hidden();
        return Reaction::Hide;
    }
    return Reaction::None;
}

void AboutBox::contact_author()
{
    {
        const CommonLibrary lookup = CommonLibrary::load(m_layout.libraries());
        (void)lookup.GetString(sncommon::kHkeyLocalMachine, QString::fromLatin1(kProgramsKey),
                               QString::fromLatin1(kProgramsValue));
    }
    const QString link = QStringLiteral("mailto:") + QString::fromLatin1(kAuthorMailAddress);
    if (!m_launcher.start_detached(QString::fromLatin1(kUrlHandler), {link}, WindowShow::Hidden))
        qCWarning(lcAbout, "%s %s: cannot be started", kUrlHandler, qPrintable(link));
}

} // namespace sonette

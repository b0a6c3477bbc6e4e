// The logic of the about window fm_about, the same in both programs: the
// component versions and the build-time line, the fill of its value bar on
// each activation, hiding on deactivation, and the mail to the author.
#pragma once

#include "platform/process_launcher.h"
#include "shared/common_library.h"
#include "shared/program_layout.h"
#include "shared/window_activation.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace sonette {

// A reserved domain: the address can never reach anybody by mistake.
inline constexpr char kAuthorMailAddress[] = "sonette-author@sonette.invalid";
// The desktop's URL handler opens the mail link.
inline constexpr char kUrlHandler[] = "xdg-open";

// The value bar fills from 1 to kBarMax over kFillDuration_ms, one step a
// frame (about 30 repaints), instead of one repaint for each of 10,000 values.
class BarFill {
public:
    static constexpr double kBarMax = 10000;
    static constexpr int kFillDuration_ms = 480;
    static constexpr int kFramePeriod_ms = 16;

    // Starts again from the first value.
    void start(qint64 now_ms);
    void stop() { m_running = false; }
    // The value for the time now; returns whether more steps remain. The
    // last step gives kBarMax exactly.
    bool step(qint64 now_ms);

    bool is_running() const { return m_running; }
    double value() const { return m_value; }

private:
    qint64 m_started_ms = 0;
    double m_value = 0;
    bool m_running = false;
};

class AboutBox {
public:
    enum class Reaction { None, Fill, Hide };

    AboutBox(ProgramLayout layout, ProcessLauncher& launcher);

    // Load: the four component lines and the build time, through a cls_get
    // of libSNCommon.so that the window holds until it is unloaded. Without
    // the library both steps are skipped: no lines, no time.
    void load();
    const QStringList& components() const { return m_components; }
    const QString& description() const { return m_description; }

    // The window is shown (again): it is the active window and fills its bar.
    void shown(qint64 now_ms);
    // Activating it again fills the bar again (Fill); another window of the
    // program becoming active stops the fill and hides the window (Hide; it
    // stays loaded).
    [[nodiscard]] Reaction focus_moved(FocusTarget target, qint64 now_ms);
    BarFill& fill() { return m_fill; }
    const BarFill& fill() const { return m_fill; }

    // cm_link: opens a mail to the author; every failure is ignored. The
    // window closes afterwards.
    void contact_author();

    // Unload: the cls_get object is released.
    void unload() { m_common.reset(); }
    bool holds_common_library() const { return m_common.has_value() && m_common->is_loaded(); }

private:
    ProgramLayout m_layout;
    ProcessLauncher& m_launcher;
    std::optional<CommonLibrary> m_common;
    QStringList m_components;
    QString m_description;
    WindowActivation m_activation;
    BarFill m_fill;
};

// The fixed text of the description label, up to the build time.
QString about_description_prefix();

} // namespace sonette

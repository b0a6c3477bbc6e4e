// The tips window's logic.
#include "player/tips_browser.h"

#include "player/player_settings.h"
#include "shared/field_reader.h"
#include "shared/interface_language.h"
#include "shared/text_file.h"
#include "shared/version.h"

#include <QDir>

namespace sonette {

namespace {

const QString kMain = QStringLiteral("Main");
const QString kTips = QStringLiteral("Tips");

// A quoted tip may run over several lines; the text box breaks lines at LF.
QString with_lf_line_ends(QStringView text)
{
    QString shown = text.toString();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

} // namespace

std::optional<std::vector<QString>> read_tips(const QString& text)
{
    std::vector<QString> tips;
    FieldReader reader(text);
    while (!reader.at_end()) {
        if (tips.size() == kMaxTips)
            return std::nullopt;
        tips.push_back(with_lf_line_ends(reader.next_field()));
    }
    if (tips.empty())
        return std::nullopt;
    return tips;
}

bool tips_at_start(const SettingsStore& settings)
{
    return read_flag_setting(settings.value(kSettingsApplication, kMain, kTips, QStringLiteral("True")));
}

TipsBrowser::TipsBrowser(SettingsStore& settings, MessageBox& messages, QString program_dir)
    : m_settings(settings), m_messages(messages), m_program_dir(std::move(program_dir)), m_caption(tr("你知道吗？"))
{
}

void TipsBrowser::load()
{
    const QString path = localized_data_file(m_program_dir, QString::fromLatin1(kTipsFileName));
    const TextFileRead file = read_text_file(path);
    if (!file.ok) {
        qCWarning(lcTextFiles, "%s", qPrintable(file.error));
        fail();
        return;
    }
    std::optional<std::vector<QString>> tips = read_tips(file.text);
    if (!tips) {
        qCWarning(lcTextFiles, "%s: holds no tip or more than %d", qPrintable(path), kMaxTips);
        fail();
        return;
    }
    m_tips = std::move(*tips);
    m_text_enabled = true;
    m_bar_max = tip_count() - 1;
    m_bar_value = 0;
    show_position();
}

void TipsBrowser::fail()
{
    m_messages.show(tr("无法找到提示文件（SN_Tips.txt），请重新下载或解压缩"), player_title(),
                    MessageIcon::Exclamation, MessageButtons::Ok);
    m_tips.clear();
    m_text = tr("（无法找到提示文件）");
    m_text_enabled = false;
    m_previous_enabled = false;
    m_next_enabled = false;
}

void TipsBrowser::show_position()
{
    m_text = m_tips[size_t(m_bar_value)];
    m_previous_enabled = m_bar_value > 0;
    m_next_enabled = m_bar_value < *m_bar_max;
}

void TipsBrowser::next()
{
    if (!m_next_enabled)
        return;
    ++m_bar_value;
    show_position();
}

void TipsBrowser::previous()
{
    if (!m_previous_enabled)
        return;
    --m_bar_value;
    show_position();
}

void TipsBrowser::mark_auto_hide() { m_caption += auto_hide_mark(); }

bool TipsBrowser::auto_hides() const { return m_caption.endsWith(auto_hide_mark()); }

QString TipsBrowser::auto_hide_mark() { return tr("（自动隐藏）"); }

TipsBrowser::Reaction TipsBrowser::focus_moved(FocusTarget target)
{
    const ActivationChange change = m_activation.focus_moved(target);
    if (change == ActivationChange::Deactivated && auto_hides())
        return Reaction::Close;
    return Reaction::None;
}

void TipsBrowser::unload()
{
    m_settings.set_value(kSettingsApplication, kMain, kTips, flag_setting_text(!m_no_auto_show));
}

} // namespace sonette

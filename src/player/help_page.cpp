// The help window's logic.
#include "player/help_page.h"

#include "shared/field_reader.h"
#include "shared/interface_language.h"
#include "shared/text_file.h"
#include "shared/version.h"

#include <QDir>

#include <algorithm>

namespace sonette {

namespace {
constexpr int kBoxWidthMarginTwips = 90;
constexpr int kBoxHeightMarginTwips = 510;
} // namespace

HelpBoxSize help_text_box_size(int outer_width_twips, int outer_height_twips)
{
    return {std::max(0, outer_width_twips - kBoxWidthMarginTwips),
            std::max(0, outer_height_twips - kBoxHeightMarginTwips)};
}

HelpPage::HelpPage(MessageBox& messages, QString program_dir)
    : m_messages(messages), m_program_dir(std::move(program_dir))
{
}

void HelpPage::load()
{
    const QString path = localized_data_file(m_program_dir, QString::fromLatin1(kHelpFileName));
    const TextFileRead file = read_text_file(path);
    QString text;
    if (file.ok)
        text = FieldReader(file.text).next_field().toString();
    else
        qCWarning(lcTextFiles, "%s", qPrintable(file.error));
    if (text.isEmpty()) {
        if (file.ok)
            qCWarning(lcTextFiles, "%s: holds no help text", qPrintable(path));
        m_messages.show(tr("无法找到使用说明文件（SN_Help.txt），请重新下载或解压缩"),
                        player_title(), MessageIcon::Exclamation, MessageButtons::Ok);
        m_text = tr("（无法找到使用说明）");
        m_text_enabled = false;
        return;
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text = std::move(text);
    m_text_enabled = true;
}

} // namespace sonette

// The logic of the help window fm_help: the first field of SN_Help.txt (one
// quoted field may run over many lines) and the size of its text box.
#pragma once

#include "platform/message_box.h"

#include <QCoreApplication>
#include <QString>

namespace sonette {

inline constexpr char kHelpFileName[] = "SN_Help.txt";

// The text box is 90 twips narrower and 510 twips lower than the window's
// outer size, never less than nothing (a minimised window).
struct HelpBoxSize {
    int width_twips = 0;
    int height_twips = 0;
};
[[nodiscard]] HelpBoxSize help_text_box_size(int outer_width_twips, int outer_height_twips);

class HelpPage {
    Q_DECLARE_TR_FUNCTIONS(sonette::HelpPage)

public:
    static constexpr int kClientWidthTwips = 4680;
    static constexpr int kClientHeightTwips = 3090;

    HelpPage(MessageBox& messages, QString program_dir);

    // Reads the help file afresh; when it is missing, unreadable or holds no
    // text, tells the user and shows the failure text instead.
    void load();

    QString text() const { return m_text; }
    bool text_enabled() const { return m_text_enabled; }

private:
    MessageBox& m_messages;
    QString m_program_dir;
    QString m_text;
    bool m_text_enabled = true;
};

} // namespace sonette

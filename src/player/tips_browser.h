// The logic of the tips window fm_tip: the tips of SN_Tips.txt shown one at a
// time in file order, stepped with the two buttons without wrapping, the
// auto-hide mark that closes the window when the user turns to another
// window of the program, and the "Tips" setting stored when it closes.
#pragma once

#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "shared/window_activation.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

namespace sonette {

inline constexpr char kTipsFileName[] = "SN_Tips.txt";
// A tip is addressed by a 16-bit signed position.
inline constexpr int kMaxTips = 32767;

// Every field of the text (field-reading rule) is one tip, empty ones
// included; nothing when the text holds no field or more than kMaxTips.
[[nodiscard]] std::optional<std::vector<QString>> read_tips(const QString& text);

// Whether the player shows the tips window at start: "Tips" is exactly
// "True", or absent.
[[nodiscard]] bool tips_at_start(const SettingsStore& settings);

class TipsBrowser {
    Q_DECLARE_TR_FUNCTIONS(sonette::TipsBrowser)

public:
    enum class Reaction { None, Close };

    TipsBrowser(SettingsStore& settings, MessageBox& messages, QString program_dir);

    // Reads the tips file afresh and shows the first tip; when that fails,
    // tells the user and shows the failure text instead.
    void load();

    // cm_next and cm_prev: one tip on or back; nothing at either end.
    void next();
    void previous();

    QString caption() const { return m_caption; }
    // Appends the auto-hide mark (the player does so at start).
    void mark_auto_hide();
    bool auto_hides() const;

    QString text() const { return m_text; }
    bool text_enabled() const { return m_text_enabled; }
    bool previous_enabled() const { return m_previous_enabled; }
    bool next_enabled() const { return m_next_enabled; }
    int tip_count() const { return int(m_tips.size()); }

    // The progress bar mpb: its maximum is set only by a load that read
    // tips (n - 1, also 0 for a single tip); its value is the shown tip.
    std::optional<int> bar_max() const { return m_bar_max; }
    int bar_value() const { return m_bar_value; }

    // chk_no: "do not show automatically from now on".
    bool no_auto_show() const { return m_no_auto_show; }
    void set_no_auto_show(bool ticked) { m_no_auto_show = ticked; }

    // The window is shown: it is the program's active window.
    void shown() { m_activation.shown(); }
    // With the auto-hide mark, another window of the program becoming
    // active closes the window.
    [[nodiscard]] Reaction focus_moved(FocusTarget target);

    // Closing the window (close box or auto-hide) stores "Tips".
    void unload();

private:
    // Marks a caption whose window hides by itself.
    static QString auto_hide_mark();
    void fail();
    void show_position();

    SettingsStore& m_settings;
    MessageBox& m_messages;
    QString m_program_dir;
    std::vector<QString> m_tips;
    QString m_caption;
    QString m_text;
    bool m_text_enabled = true;
    bool m_previous_enabled = true;
    bool m_next_enabled = true;
    std::optional<int> m_bar_max;
    int m_bar_value = 0;
    bool m_no_auto_show = false;
    WindowActivation m_activation;
};

} // namespace sonette

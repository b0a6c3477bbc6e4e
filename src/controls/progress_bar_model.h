// MyProgressBar's state and rules: a track (shp_value) with a small picture
// block (img_value) whose right edge stands at value / max of the track.
//
// Geometry is in twips. The block keeps a margin of 15 above and below and is
// 435 wide for every 225 of height. Below 0 or above max the block moves out
// past the track's ends; with max 0 it lies hidden just left of the track, as
// for value 0, rather than dividing by zero.
#pragma once

#include "controls/hex_value.h"
#include "controls/property_store.h"
#include "controls/snctrlib_global.h"
#include "controls/twips.h"

#include <QString>
#include <functional>

namespace sonette {

class SNCTRLIB_EXPORT ProgressBarModel {
public:
    using ChangeReport = std::function<void(const QString& key)>;

    static constexpr SizeTwips kNewSize{3735, 255};
    static constexpr double kBlockMargin = 15;
    static constexpr qint32 kWhite = 16777215;

    void set_change_report(ChangeReport report) { m_report = std::move(report); }

    qint32 value() const { return m_value; }
    // Places the block for the new value, then stores it.
    void set_value(qint32 value);
    qint32 max() const { return m_max; }
    // Stores it, then places the block for the stored value.
    void set_max(qint32 max);
    // 24-bit colour, red in the low byte.
    qint32 backcolor() const { return m_backcolor; }
    void set_backcolor(qint32 colour);

    void resize(SizeTwips size);
    // Also hides the block at the left, whatever the stored value.
    void layout_pass();
    // The value is stored without placing the block.
    void load(const PropertyStore& store);
    void save(PropertyStore& store) const;

    SizeTwips size() const { return m_size; }
    RectTwips track_rect() const { return m_track; }
    RectTwips block_rect() const { return m_block; }
    Rgb backcolor_rgb() const;

private:
    void place_block(qint32 value);
    void report(const QString& key) const;

    SizeTwips m_size = kNewSize;
    RectTwips m_track{0, 0, kNewSize.width, kNewSize.height};
    RectTwips m_block{0, kBlockMargin, 555, 225};
    qint32 m_max = 100;
    qint32 m_value = 0;
    qint32 m_backcolor = kWhite;
    bool m_loading = false;
    ChangeReport m_report;
};

// MySignal's busy sweep: while shown, each tick moves the block of its bar one
// step; after max + 30 steps (the last 30 slide the block out past the right
// end) it starts again from 0. Hidden, a tick does nothing.
class SNCTRLIB_EXPORT SignalSweep {
public:
    static constexpr int kPeriodMs = 10;
    static constexpr qint32 kOvershoot = 30;

    // Sets the bar to max 100, white and value 0.
    explicit SignalSweep(ProgressBarModel& bar);

    void set_shown(bool shown) { m_shown = shown; }
    bool shown() const { return m_shown; }

    // One tick. Returns whether the sweep goes on (false, and nothing moves, while hidden).
    bool step();

private:
    ProgressBarModel& m_bar;
    bool m_shown = false;
};

} // namespace sonette

// The widget side shared by the six controls: size in twips, load and save
// through the property store, and the changed-key report to the host.
//
// The model of each control holds its geometry in twips and is the truth; the
// widget follows it in pixels. A resize by the host (in pixels through Qt, or
// in twips through set_size_twips) runs the control's layout pass; a size the
// layout pass itself decides (a rule made 25 high, a button grown to its
// caption) is given back to the widget.
#pragma once

#include "controls/property_store.h"
#include "controls/snctrlib_global.h"
#include "controls/twips.h"

#include <QWidget>

namespace sonette {

class SNCTRLIB_EXPORT SNControl : public QWidget {
    Q_OBJECT

public:
    // The name under which the factory creates this kind ("SN_Ctrl.MyLabel").
    virtual QString class_name() const = 0;
    virtual void load(const PropertyStore& store) = 0;
    virtual void save(PropertyStore& store) const = 0;

    SizeTwips size_twips() const
    {
        take_host_size();
        return model_size();
    }
    // Always runs the layout pass, also when the size stays the same.
    void set_size_twips(SizeTwips size);

    QSize sizeHint() const override { return pixel_size(model_size()); }

signals:
    // The key a property write changed, for the host to save it again.
    void property_changed(const QString& key);

protected:
    explicit SNControl(QWidget* parent);

    virtual SizeTwips model_size() const = 0;
    // Sets the model's size and runs its layout pass.
    virtual void model_resize(SizeTwips size) = 0;
    // Places inner widgets after a change of the model; the default repaints.
    virtual void show_state() { update(); }

    // After any change of the model: the widget takes its size, then shows it.
    void follow_model();

    // Qt tells a hidden widget nothing of a resize until it is shown, so every
    // entry point first takes a size the host gave meanwhile into the model.
    // (It changes the model from const readers too: the controls are never
    // const objects themselves.)
    void take_host_size() const;

    void resizeEvent(QResizeEvent* event) override;

private:
    // The pixel size last agreed between the widget and its model.
    QSize m_agreed_size;
};

// The host's side of a design: the control's size as "_extentx" and
// "_extenty" (twips) before the control's own keys.
SNCTRLIB_EXPORT void save_control(const SNControl& control, PropertyStore& store);
// Loads the control's keys, then sizes it from the stored extent (its present
// size when there is none), which runs the layout pass that follows loading.
SNCTRLIB_EXPORT void load_control(SNControl& control, const PropertyStore& store);

} // namespace sonette

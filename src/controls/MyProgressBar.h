// MyProgressBar: a track with a green block whose right edge marks value / max,
// drawn from ProgressBarModel.
#pragma once

#include "controls/SNControl.h"
#include "controls/progress_bar_model.h"

namespace sonette {

class SNCTRLIB_EXPORT MyProgressBar : public SNControl {
    Q_OBJECT
    Q_PROPERTY(qint32 value READ value WRITE set_value)
    Q_PROPERTY(qint32 max READ max WRITE set_max)
    Q_PROPERTY(qint32 backcolor READ backcolor WRITE set_backcolor)

public:
    static inline const QString kClassName = QStringLiteral("SN_Ctrl.MyProgressBar");

    explicit MyProgressBar(QWidget* parent = nullptr);

    QString class_name() const override { return kClassName; }
    void load(const PropertyStore& store) override;
    void save(PropertyStore& store) const override { model().save(store); }
    const ProgressBarModel& model() const
    {
        take_host_size();
        return m_model;
    }
    // For a control built on this one (MySignal); call show_model() after a change.
    ProgressBarModel& model()
    {
        take_host_size();
        return m_model;
    }
    void show_model() { follow_model(); }

    qint32 value() const { return m_model.value(); }
    void set_value(qint32 value);
    qint32 max() const { return m_model.max(); }
    void set_max(qint32 max);
    qint32 backcolor() const { return m_model.backcolor(); }
    void set_backcolor(qint32 colour);

protected:
    SizeTwips model_size() const override { return m_model.size(); }
    void model_resize(SizeTwips size) override { m_model.resize(size); }
    void show_state() override;
    void paintEvent(QPaintEvent* event) override;

private:
    ProgressBarModel m_model;
    // What was last shown, so that a moving block repaints only where it was and is.
    QRect m_shown_block;
    QSize m_shown_size;
    qint32 m_shown_backcolor = -1;
};

} // namespace sonette

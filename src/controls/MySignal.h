// MySignal: a busy indicator, a MyProgressBar whose block sweeps across every
// 10 ms while the control is shown. Hidden, no timer runs.
#pragma once

#include "controls/SNControl.h"
#include "controls/progress_bar_model.h"

#include <QTimer>
#include <memory>

namespace sonette {

class MyProgressBar;

class SNCTRLIB_EXPORT MySignal : public SNControl {
    Q_OBJECT

public:
    static inline const QString kClassName = QStringLiteral("SN_Ctrl.MySignal");
    static constexpr SizeTwips kNewSize{4800, 3600};

    explicit MySignal(QWidget* parent = nullptr);
    ~MySignal() override;

    QString class_name() const override { return kClassName; }
    // Nothing is stored.
    void load(const PropertyStore&) override {}
    void save(PropertyStore&) const override {}

    // One tick of the sweep, as the timer does it; false while hidden.
    bool step();
    bool sweeping() const { return m_timer.isActive(); }
    const MyProgressBar& bar() const
    {
        take_host_size();
        return *m_pb;
    }

protected:
    SizeTwips model_size() const override { return m_size; }
    void model_resize(SizeTwips size) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SizeTwips m_size = kNewSize;
    MyProgressBar* m_pb = nullptr;
    std::unique_ptr<SignalSweep> m_sweep;
    QTimer m_timer;
};

} // namespace sonette

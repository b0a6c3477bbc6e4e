// MySignal: a busy indicator whose block sweeps across while it is shown.
#include "controls/MySignal.h"

#include "controls/MyProgressBar.h"

namespace sonette {

MySignal::MySignal(QWidget* parent)
    : SNControl(parent)
    , m_pb(new MyProgressBar(this))
    , m_sweep(std::make_unique<SignalSweep>(m_pb->model()))
{
    m_pb->setObjectName(QStringLiteral("pb"));
    m_timer.setInterval(SignalSweep::kPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, &MySignal::step);
    set_size_twips(m_size);
}

MySignal::~MySignal() = default;

void MySignal::model_resize(SizeTwips size)
{
    m_size = size;
    m_pb->set_size_twips(size);
}

bool MySignal::step()
{
    if (!m_sweep->step())
        return false;
    m_pb->show_model();
    return true;
}

void MySignal::showEvent(QShowEvent* event)
{
    SNControl::showEvent(event);
    m_sweep->set_shown(true);
    m_timer.start();
}

void MySignal::hideEvent(QHideEvent* event)
{
    SNControl::hideEvent(event);
    m_sweep->set_shown(false);
    m_timer.stop();
}

} // namespace sonette

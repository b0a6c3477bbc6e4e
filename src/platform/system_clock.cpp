#include "platform/system_clock.h"

namespace sonette {

QDate SystemClock::today() const { return QDate::currentDate(); }
QTime SystemClock::now() const { return QTime::currentTime(); }

} // namespace sonette

// A Clock that shows a set date and time.
#pragma once

#include "platform/clock.h"

namespace sonette {

class FakeClock final : public Clock {
public:
    QDate today() const override { return date; }
    QTime now() const override { return time; }

    QDate date{2026, 12, 7};
    QTime time{12, 0};
};

} // namespace sonette

// Clock on the system clock, in local time.
#pragma once

#include "platform/clock.h"

namespace sonette {

class SystemClock final : public Clock {
public:
    QDate today() const override;
    QTime now() const override;
};

} // namespace sonette

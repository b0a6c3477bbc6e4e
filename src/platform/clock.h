// Today's date and the time of day.
#pragma once

#include <QDate>
#include <QTime>

namespace sonette {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    virtual QTime now() const = 0;
};

} // namespace sonette

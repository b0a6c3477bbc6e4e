// Names for new list files (module modMain of both programs).
#pragma once

#include <QDate>
#include <QString>

namespace sonette {

// "Playlist - <date> - <n>.lst" with the smallest n >= 0 for which no file
// exists in program_dir; the date is year-month-day without leading zeros
// ("2026-12-7"). Only tests for existence; creates nothing.
QString new_listname(const QString& program_dir, QDate today);

} // namespace sonette

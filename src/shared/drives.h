// The drives of the choosers of both programs, on Linux: "/" first, then the
// home folder, then the mounted user volumes (removable media, network
// shares, other disks), in mount order. They are read from
// /proc/self/mountinfo only: no file system is asked for its size, so a dead
// network mount cannot freeze a window.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace sonette {

// The drives a mount table names, home folded in after "/".
QStringList drives_from_mountinfo(QByteArrayView mountinfo, const QString& home);
// The same from /proc/self/mountinfo and the user's home folder.
QStringList read_drives();
// The drive whose path holds directory, the longest that does; -1 for none.
int drive_holding(const QStringList& drives, const QString& directory);

} // namespace sonette

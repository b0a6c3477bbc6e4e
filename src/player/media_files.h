// Which files the player plays directly rather than reads as a list: what a
// file manager's "Open with", the command line and a media client's OpenUri
// hand it.
#pragma once

#include <QString>
#include <QStringList>

namespace sonette {

// An existing regular file that is no list: its name ends in a known audio
// extension (any case), or its first bytes are not text (a NUL byte, which
// no list has). A ".lst" file is always a list.
bool is_media_file(const QString& path);

// The MIME types of the known audio extensions, each once.
QStringList media_mime_types();

} // namespace sonette

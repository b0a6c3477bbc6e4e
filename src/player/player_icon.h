// The player's own icon, drawn in code so that it needs no file: a note on
// a round dark field.
#pragma once

#include <QIcon>

namespace sonette {

QIcon player_icon();

} // namespace sonette

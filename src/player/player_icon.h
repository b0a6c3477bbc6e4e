// The player's own icon, a note on a round dark field: the sizes rendered at
// build time from data/sonette.svg, built into the program.
#pragma once

#include <QIcon>

namespace sonette {

QIcon player_icon();

} // namespace sonette

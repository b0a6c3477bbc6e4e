// The small picture buttons of the generator and the copy window, drawn in
// the program so that no image files are needed.
#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace sonette {

enum class Picture {
    FolderSearch, // a folder under a magnifying glass: choose a directory
    Arrow,        // a small arrow pointing right: go
};

// A flat button showing the picture; name is what a screen reader says.
QToolButton* new_picture_button(Picture picture, const QString& name, QWidget* parent);

} // namespace sonette

// A label used as a button (the copy window's "+" and "-"): sunken while the
// mouse button is held on it, flat again on release, and it acts on release.
#pragma once

#include "shared/accessible_button.h"

#include <QLabel>

namespace sonette {

class PressLabel final : public QLabel, public ActsAsButton {
    Q_OBJECT
public:
    PressLabel(const QString& caption, const QString& name, QWidget* parent);

    void activate() override { emit released(); }

    bool is_pressed() const { return frameShadow() == QFrame::Sunken; }

signals:
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sonette

// What assistive tools and the keyboard find on a window, as a list of
// faults: a control seen as a plain area, a control with no name, a control
// that takes input but that Tab never reaches. Walks the accessible tree as a
// screen reader does, so hidden widgets and the inner parts a control keeps
// to itself are not looked at; lists are checked, their rows are not.
#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace sonette {

namespace audit_detail {

inline QString label_of(const QAccessibleInterface& face)
{
    const QObject* object = face.object();
    QString name = object ? object->objectName() : QString();
    if (name.isEmpty() && object)
        name = QString::fromLatin1(object->metaObject()->className());
    return name;
}

// Roles a user works with, each of which must be named.
inline bool is_control(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTab:
    case QAccessible::ProgressBar:
    case QAccessible::Grip:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// Roles that take the keyboard, so Tab has to reach them.
inline bool takes_input(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::Grip:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// Their children are rows, cells or text lines, not controls.
inline bool holds_rows(QAccessible::Role role)
{
    return role == QAccessible::List || role == QAccessible::Tree || role == QAccessible::Table ||
           role == QAccessible::EditableText || role == QAccessible::ComboBox ||
           role == QAccessible::PageTabList || role == QAccessible::ScrollBar;
}

// Hidden on its window (a hover button at rest, a page not shown), whether
// the window itself is shown or not.
inline bool hidden_on(const QAccessibleInterface& face, const QWidget& window)
{
    auto* widget = qobject_cast<QWidget*>(face.object());
    if (!widget)
        return face.state().invisible;
    return !widget->isVisibleTo(&window);
}

inline void audit(QAccessibleInterface& face, const QWidget& window, QStringList& faults)
{
    const QAccessible::Role role = face.role();
    const QString label = label_of(face);
    auto* widget = qobject_cast<QWidget*>(face.object());
    if (role == QAccessible::Client && face.childCount() == 0)
        faults << label + QStringLiteral(": seen as a plain area");
    if (is_control(role) && face.text(QAccessible::Name).trimmed().isEmpty())
        faults << label + QStringLiteral(": no name");
    if (takes_input(role) && widget && widget->isEnabled() && !(widget->focusPolicy() & Qt::TabFocus))
        faults << label + QStringLiteral(": not reachable by Tab");
    if (holds_rows(role))
        return;
    for (int i = 0; i < face.childCount(); ++i) {
        QAccessibleInterface* child = face.child(i);
        if (child && !hidden_on(*child, window))
            audit(*child, window, faults);
    }
}

} // namespace audit_detail

inline QStringList accessibility_faults(QWidget& window)
{
    QStringList faults;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
    if (!face)
        return {QStringLiteral("the window has no accessible interface")};
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (child && !audit_detail::hidden_on(*child, window))
            audit_detail::audit(*child, window, faults);
    }
    return faults;
}

} // namespace sonette

// What the keyboard and assistive tools get from widgets that act as buttons.
#include "shared/accessible_button.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace sonette {
namespace {

class ButtonAccessible final : public QAccessibleWidget {
public:
    ButtonAccessible(QWidget* widget, ActsAsButton& button)
        : QAccessibleWidget(widget, QAccessible::Button), m_button(button)
    {
    }

    QAccessible::Role role() const override
    {
        return m_button.checked().has_value() ? QAccessible::CheckBox : QAccessible::Button;
    }

    // Named by what it does: the name the window gave, else its tooltip
    // (the captions are signs such as ">>").
    QString text(QAccessible::Text t) const override
    {
        QString given = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && given.isEmpty())
            return widget()->toolTip();
        // Its tooltip is already its name: say how the keyboard moves it.
        if (t == QAccessible::Description && m_button.is_drag_handle())
            return QCoreApplication::translate("sonette::ButtonAccessible", "方向键移动");
        return given;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = m_button.pressed_in();
        if (const std::optional<bool> checked = m_button.checked()) {
            state.checkable = true;
            state.checked = *checked;
        }
        return state;
    }

    QStringList actionNames() const override
    {
        if (m_button.is_drag_handle())
            return {};
        QStringList names{pressAction()};
        if (m_button.checked().has_value())
            names.append(toggleAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (actionNames().contains(action))
            m_button.activate();
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (actionNames().contains(action))
            return {QStringLiteral("Space")};
        return {};
    }

private:
    ActsAsButton& m_button;
};

class EnterPressesButtons final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled())
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        if (!enter || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // A held key presses once.
        if (!key.isAutoRepeat())
            button->click();
        return true;
    }
};

QAccessibleInterface* button_interface(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* button = dynamic_cast<ActsAsButton*>(object);
    if (!button)
        return nullptr;
    return new ButtonAccessible(static_cast<QWidget*>(object), *button);
}

} // namespace

void install_button_accessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&button_interface);
        return true;
    }();
    (void)installed;
}

bool is_activation_key(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return false;
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return event.modifiers() == Qt::NoModifier || event.modifiers() == Qt::KeypadModifier;
    default: return false;
    }
}

void report_state_changed(QWidget* button)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    changed.pressed = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

void let_enter_press_buttons(QCoreApplication& application)
{
    application.installEventFilter(new EnterPressesButtons(&application));
}

void paint_focus_mark(QWidget& button, QPainter& painter)
{
    QStyleOptionFocusRect option;
    option.initFrom(&button);
    option.backgroundColor = button.palette().color(button.backgroundRole());
    button.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &button);
}

} // namespace sonette

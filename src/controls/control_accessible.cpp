// What assistive tools see of the six controls.
#include "controls/control_accessible.h"

#include "controls/MyComBut.h"
#include "controls/MyLabel.h"
#include "controls/MyLine.h"
#include "controls/MyProgressBar.h"
#include "controls/MySignal.h"
#include "controls/MyValue.h"

#include <QAccessibleWidget>

namespace sonette {
namespace {

// A control is one thing to a listener: its inner widgets (the two labels
// of a shadowed text, the caption and push button of MyComBut, the bar
// inside MySignal) are how it is drawn, not parts of its own.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // A name the window gave wins; else the caption the control shows.
    QString text(QAccessible::Text t) const override
    {
        QString given = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && given.isEmpty())
            return caption();
        return given;
    }

protected:
    // Read at every question: Qt keeps one interface for the control's life.
    virtual QString caption() const { return {}; }
};

class LabelAccessible final : public ControlAccessible {
public:
    explicit LabelAccessible(MyLabel* label) : ControlAccessible(label, QAccessible::StaticText), m_label(label) {}

protected:
    QString caption() const override { return m_label->caption(); }

private:
    MyLabel* m_label;
};

class ComButAccessible final : public ControlAccessible {
public:
    explicit ComButAccessible(MyComBut* button)
        : ControlAccessible(button, QAccessible::Button), m_button(button)
    {
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            m_button->press();
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space")};
        return {};
    }

protected:
    QString caption() const override { return m_button->caption(); }

private:
    MyComBut* m_button;
};

// The two bars: their value over 0 .. max, read only.
template <typename Bar>
class BarAccessible final : public ControlAccessible, public QAccessibleValueInterface {
public:
    explicit BarAccessible(Bar* bar) : ControlAccessible(bar, QAccessible::ProgressBar), m_bar(bar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return ControlAccessible::interface_cast(type);
    }

    QVariant currentValue() const override { return m_bar->value(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return m_bar->max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }

private:
    Bar* m_bar;
};

// The sweep shows that work goes on, not how far it is.
class SignalAccessible final : public ControlAccessible {
public:
    explicit SignalAccessible(MySignal* signal)
        : ControlAccessible(signal, QAccessible::ProgressBar), m_signal(signal)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ControlAccessible::state();
        state.busy = m_signal->sweeping();
        return state;
    }

private:
    MySignal* m_signal;
};

QAccessibleInterface* control_interface(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<MyLabel*>(object))
        return new LabelAccessible(label);
    if (auto* button = qobject_cast<MyComBut*>(object))
        return new ComButAccessible(button);
    if (auto* bar = qobject_cast<MyProgressBar*>(object))
        return new BarAccessible<MyProgressBar>(bar);
    if (auto* bar = qobject_cast<MyValue*>(object))
        return new BarAccessible<MyValue>(bar);
    if (auto* signal = qobject_cast<MySignal*>(object))
        return new SignalAccessible(signal);
    if (auto* line = qobject_cast<MyLine*>(object))
        return new ControlAccessible(line, QAccessible::Separator);
    return nullptr;
}

} // namespace

void install_control_accessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&control_interface);
        return true;
    }();
    (void)installed;
}

void report_name_changed(QObject* control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void report_value_changed(QObject* control, double value)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

} // namespace sonette

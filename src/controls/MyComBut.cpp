// MyComBut: a flat caption that becomes a push button under the mouse.
#include "controls/MyComBut.h"

#include "controls/control_accessible.h"
#include "controls/control_paint.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace sonette {
namespace {

SizeTwips measure_caption(const QString& caption, const FontSpec& font)
{
    const QSize pixels = QFontMetrics(to_qfont(font)).size(0, caption);
    return {twips_from_pixels(pixels.width()), twips_from_pixels(pixels.height())};
}

// Every widget of the window, in the window's order, seen by the hover reset.
// A widget counts as having cmHide when its class declares it invokable.
class WindowPeers final : public HoverPeers {
public:
    explicit WindowPeers(QWidget* window)
    {
        // Widgets of windows owned by this one (dialogs) are not on it.
        for (QWidget* control : window->findChildren<QWidget*>())
            if (control->window() == window)
                m_controls.append(control);
    }

    int count() const override { return static_cast<int>(m_controls.size()); }
    bool is_combut(int index) const override { return qobject_cast<MyComBut*>(m_controls[index]) != nullptr; }
    bool cm_hide(int index) override
    {
        QWidget* control = m_controls[index];
        if (control->metaObject()->indexOfMethod("cmHide()") < 0)
            return false;
        return QMetaObject::invokeMethod(control, "cmHide", Qt::DirectConnection);
    }

private:
    QList<QWidget*> m_controls;
};

} // namespace

MyComBut::MyComBut(QWidget* parent)
    : SNControl(parent)
    , m_model(measure_caption)
{
    m_model.set_change_report([this](const QString& key) { emit property_changed(key); });
    setMouseTracking(true);

    // The control itself is what Tab reaches; the text box only takes the
    // focus a click hands it, and the push button takes none.
    setFocusPolicy(Qt::TabFocus);
    m_txt = new QLineEdit(this);
    m_txt->setObjectName(QStringLiteral("txt"));
    m_txt->setFocusPolicy(Qt::NoFocus);
    m_txt->installEventFilter(this);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::NoFrame);
    // Moves over the frame around the caption are nobody's: they must not
    // reach the control's surface.
    m_frame->setAttribute(Qt::WA_NoMousePropagation);
    m_lb = new QLabel(m_frame);
    m_lb->setObjectName(QStringLiteral("lb"));
    m_lb->setAlignment(Qt::AlignCenter);
    m_lb->setMouseTracking(true);
    m_lb->installEventFilter(this);
    m_cm = new QPushButton(this);
    m_cm->setObjectName(QStringLiteral("cm"));
    m_cm->setFocusPolicy(Qt::NoFocus);
    // A move over the raised button changes nothing.
    m_cm->setAttribute(Qt::WA_NoMousePropagation);
    m_cm->hide();
    connect(m_cm, &QPushButton::clicked, this, &MyComBut::on_cm_clicked);

    set_size_twips(m_model.size());
}

void MyComBut::load(const PropertyStore& store)
{
    take_host_size();
    m_model.load(store);
    follow_model();
}

void MyComBut::cmHide()
{
    take_host_size();
    m_model.cmHide();
    m_cm->hide();
}

void MyComBut::set_caption(const QString& caption)
{
    take_host_size();
    m_model.set_caption(caption);
    follow_model();
    report_name_changed(this);
}

void MyComBut::set_fontsize(qint16 points)
{
    take_host_size();
    m_model.set_fontsize(points);
    follow_model();
}

void MyComBut::set_fontname(const QString& name)
{
    take_host_size();
    m_model.set_fontname(name);
    follow_model();
}

void MyComBut::set_fontitalic(bool italic)
{
    take_host_size();
    m_model.set_fontitalic(italic);
    follow_model();
}

void MyComBut::set_fontbold(bool bold)
{
    take_host_size();
    m_model.set_fontbold(bold);
    follow_model();
}

void MyComBut::press() { emit Click(); }

void MyComBut::show_state()
{
    QFont font = to_qfont(m_model.font());
    // The keyboard's place is shown by an underlined caption: the raised
    // look belongs to the mouse.
    font.setUnderline(hasFocus());
    m_lb->setFont(font);
    m_cm->setFont(font);
    m_lb->setText(m_model.caption());
    m_cm->setText(m_model.caption());
    m_cm->setGeometry(pixel_rect(m_model.cm_rect()));
    m_txt->setGeometry(pixel_rect(m_model.txt_rect()));
    m_frame->setGeometry(pixel_rect(m_model.frame_rect()));
    m_lb->setGeometry(pixel_rect(m_model.lb_rect()));
    m_cm->setVisible(m_model.raised());
}

void MyComBut::hover(HoverPart part)
{
    if (part == HoverPart::PushButton)
        return;
    take_host_size();
    WindowPeers peers(window());
    m_model.hover(part, peers);
    m_cm->setVisible(m_model.raised());
}

void MyComBut::mouseMoveEvent(QMouseEvent* event)
{
    hover(HoverPart::Surface);
    event->accept();
}

bool MyComBut::pressed_by_key(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event.isAutoRepeat())
            return true;
        press();
        return true;
    default:
        return false;
    }
}

void MyComBut::keyPressEvent(QKeyEvent* event)
{
    if (!pressed_by_key(*event))
        SNControl::keyPressEvent(event);
}

void MyComBut::focusInEvent(QFocusEvent* event)
{
    SNControl::focusInEvent(event);
    show_state();
}

void MyComBut::focusOutEvent(QFocusEvent* event)
{
    SNControl::focusOutEvent(event);
    show_state();
}

bool MyComBut::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lb && event->type() == QEvent::MouseMove) {
        hover(HoverPart::Label);
        return true;
    }
    if (watched == m_txt && event->type() == QEvent::KeyPress)
        return pressed_by_key(*static_cast<QKeyEvent*>(event));
    return SNControl::eventFilter(watched, event);
}

void MyComBut::on_cm_clicked()
{
    // No focus mark may stay on the button.
    m_txt->setFocus(Qt::OtherFocusReason);
    emit Click();
}

} // namespace sonette

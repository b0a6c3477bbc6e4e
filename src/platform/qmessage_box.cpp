#include "platform/qmessage_box.h"

#include <QMessageBox>

namespace sonette {

namespace {
QMessageBox::Icon to_qt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons to_qt(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

MessageAnswer from_qt(int button)
{
    switch (button) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: return MessageAnswer::Ok;
    }
}
} // namespace

MessageAnswer QMessageBoxShower::show(const QString& text, const QString& title,
                                      MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(to_qt(icon), title, text, to_qt(buttons));
    // The player's windows stay on top; the message must not hide beneath them.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return from_qt(box.exec());
}

} // namespace sonette

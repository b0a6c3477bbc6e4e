// MessageBox through QMessageBox.
#pragma once

#include "platform/message_box.h"

namespace sonette {

class QMessageBoxShower final : public MessageBox {
public:
    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override;
};

} // namespace sonette

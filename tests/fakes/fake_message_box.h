// A MessageBox that records every message and answers with a set answer.
#pragma once

#include "platform/message_box.h"

#include <vector>

namespace sonette {

class FakeMessageBox final : public MessageBox {
public:
    struct Shown {
        QString text;
        QString title;
        MessageIcon icon;
        MessageButtons buttons;
    };

    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override
    {
        shown.push_back({text, title, icon, buttons});
        return answer;
    }

    std::vector<Shown> shown;
    MessageAnswer answer = MessageAnswer::Ok;
};

} // namespace sonette

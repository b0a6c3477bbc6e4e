// Modal messages to the user.
#pragma once

#include <QString>

namespace sonette {

enum class MessageIcon { None, Exclamation, Question, Information, Critical };
enum class MessageButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                               MessageButtons buttons) = 0;
};

} // namespace sonette

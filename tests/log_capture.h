// Records the Qt log lines written while it lives, for tests of what a failure
// leaves in the log. One at a time; not thread-safe beyond Qt's own handler.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace sonette {

class LogCapture {
public:
    struct Line {
        QtMsgType type;
        QString category;
        QString text;
    };

    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::record)) { active() = this; }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        active() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The warnings of one category, in order.
    QStringList warnings(const char* category) const
    {
        QStringList texts;
        for (const Line& line : lines) {
            if (line.type == QtWarningMsg && line.category == QLatin1String(category))
                texts << line.text;
        }
        return texts;
    }

    QList<Line> lines;

private:
    static LogCapture*& active()
    {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (LogCapture* capture = active())
            capture->lines.append({type, QString::fromUtf8(context.category), text});
    }

    QtMessageHandler m_previous;
};

} // namespace sonette

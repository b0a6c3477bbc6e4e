// A private D-Bus session daemon for one test binary, so that tests never
// need (or disturb) a session bus of the machine.
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace sonette::test {

class PrivateBus {
public:
    // Starts dbus-daemon on a socket in a temporary folder; address() is
    // empty (and error() says why) when it could not be started.
    PrivateBus()
    {
        if (!m_dir.isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return;
        }
        const QString config_path = m_dir.filePath(QStringLiteral("bus.conf"));
        if (!write_config(config_path)) {
            m_error = QStringLiteral("cannot write ") + config_path;
            return;
        }
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        m_daemon.setArguments({QStringLiteral("--config-file=") + config_path,
                               QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        m_daemon.start();
        read_address();
    }

    ~PrivateBus()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(kWaitMs))
            m_daemon.kill();
    }

    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString address() const { return m_address; }
    QString error() const { return m_error; }
    // The daemon's process id, 0 when it is not running.
    qint64 pid() const { return m_daemon.processId(); }

private:
    static constexpr int kWaitMs = 5000;

    bool write_config(const QString& path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QString config = QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n"
            "  <type>session</type>\n"
            "  <listen>unix:dir=%1</listen>\n"
            "  <auth>EXTERNAL</auth>\n"
            "  <policy context=\"default\">\n"
            "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
            "    <allow eavesdrop=\"true\"/>\n"
            "    <allow own=\"*\"/>\n"
            "  </policy>\n"
            "</busconfig>\n").arg(m_dir.path());
        return file.write(config.toUtf8()) > 0;
    }

    void read_address()
    {
        if (!m_daemon.waitForStarted(kWaitMs)) {
            m_error = QStringLiteral("cannot start dbus-daemon: ") + m_daemon.errorString();
            return;
        }
        while (!m_daemon.canReadLine()) {
            if (!m_daemon.waitForReadyRead(kWaitMs)) {
                m_error = QStringLiteral("dbus-daemon printed no address: ")
                    + QString::fromLocal8Bit(m_daemon.readAllStandardError());
                return;
            }
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
};

} // namespace sonette::test

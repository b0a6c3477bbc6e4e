// The one-instance name of the player on the session bus.
#include "platform/instance_bus.h"


#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMetaObject>

namespace sonette {

namespace {

const QString kName = QStringLiteral("org.sonette.Sonette");
const QString kPath = QStringLiteral("/org/sonette/Sonette");
const QString kInterface = QStringLiteral("org.sonette.Sonette");
// A player busy with a message box still answers from its event loop; one
// that does not answer in this time is taken to hang.
constexpr int kAnswerWaitMs = 10000;

} // namespace

InstanceBus::InstanceBus(QDBusConnection connection, QObject* parent)
    : QObject(parent), m_connection(std::move(connection))
{
}

InstanceBus::~InstanceBus()
{
    if (!m_owned)
        return;
    m_connection.unregisterService(kName);
    m_connection.unregisterObject(kPath);
}

InstanceBus::Claim InstanceBus::claim()
{
    if (m_owned)
        return Claim::First;
    if (!m_connection.isConnected())
        return Claim::NoBus;
    if (!m_connection.registerObject(kPath, this, QDBusConnection::ExportScriptableSlots))
        return Claim::NoBus;
    // The bus gives the name to one caller only (no queueing), so two
    // starts at the same moment still make one player.
    if (!m_connection.registerService(kName)) {
        m_connection.unregisterObject(kPath);
        return Claim::Running;
    }
    m_owned = true;
    return Claim::First;
}

bool InstanceBus::hand_over(const QString& list_name, const QStringList& media_files,
                            QString& error)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kName, kPath, kInterface, QStringLiteral("Open"));
    call << list_name << media_files;
    const QDBusMessage reply = m_connection.call(call, QDBus::Block, kAnswerWaitMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    error = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    return false;
}

void InstanceBus::Open(const QString& list_name, const QStringList& media_files)
{
    // The caller waits for the answer only: the request runs once it left.
    QMetaObject::invokeMethod(
        this, [this, list_name, media_files] { emit open_requested(list_name, media_files); },
        Qt::QueuedConnection);
}

} // namespace sonette

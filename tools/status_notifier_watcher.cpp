// A StatusNotifierItem watcher with a host, as KDE's panel or GNOME's
// AppIndicator extension provide, for the end-to-end tests: it owns
// org.kde.StatusNotifierWatcher on the session bus, says that a host is
// there, and prints "registered <service> <sender>" for every item that
// registers and "unregistered <service>" when the item's owner leaves.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QStringList>

#include <cstdio>

namespace {

class Watcher final : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    explicit Watcher(QDBusConnection bus) : m_bus(bus), m_owners(QString(), bus, QDBusServiceWatcher::WatchForUnregistration)
    {
        connect(&m_owners, &QDBusServiceWatcher::serviceUnregistered, this, &Watcher::owner_left);
    }

    QStringList items() const { return m_items; }

    void register_item(const QString& service)
    {
        const QString sender = message().service();
        // Qt names its item by service; other implementations give a path only.
        const QString item = service.startsWith(QLatin1Char('/')) ? sender + service : service;
        m_items << item;
        m_owners.addWatchedService(sender);
        m_item_owner << sender;
        std::printf("registered %s %s\n", qPrintable(item), qPrintable(sender));
        std::fflush(stdout);
        emit StatusNotifierItemRegistered(item);
    }

signals:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);

private:
    void owner_left(const QString& owner)
    {
        for (qsizetype i = m_item_owner.size() - 1; i >= 0; --i) {
            if (m_item_owner[i] != owner)
                continue;
            std::printf("unregistered %s\n", qPrintable(m_items[i]));
            std::fflush(stdout);
            emit StatusNotifierItemUnregistered(m_items[i]);
            m_items.removeAt(i);
            m_item_owner.removeAt(i);
        }
    }

    QDBusConnection m_bus;
    QDBusServiceWatcher m_owners;
    QStringList m_items;
    QStringList m_item_owner;
};

class WatcherAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ host_registered)
    Q_PROPERTY(int ProtocolVersion READ protocol_version)
public:
    explicit WatcherAdaptor(Watcher* watcher) : QDBusAbstractAdaptor(watcher), m_watcher(watcher)
    {
        setAutoRelaySignals(true);
    }
    QStringList items() const { return m_watcher->items(); }
    bool host_registered() const { return true; }
    int protocol_version() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString& service) { m_watcher->register_item(service); }
    void RegisterStatusNotifierHost(const QString&) {}

signals:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);
    void StatusNotifierHostRegistered();

private:
    Watcher* m_watcher;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Watcher watcher(bus);
    new WatcherAdaptor(&watcher);
    if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher) ||
        !bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"))) {
        std::fprintf(stderr, "status_notifier_watcher: cannot own org.kde.StatusNotifierWatcher\n");
        return 1;
    }
    std::printf("watching\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "status_notifier_watcher.moc"

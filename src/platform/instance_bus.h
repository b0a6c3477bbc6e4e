// One player per session: the first start owns a name on the session bus;
// a later start hands what it was asked to open to that player and ends.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

namespace sonette {

class InstanceBus final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.sonette.Sonette")

public:
    enum class Claim {
        // This process owns the name and receives open_requested().
        First,
        // Another player owns it: hand_over() reaches it.
        Running,
        // No usable session bus: the player runs on its own.
        NoBus,
    };

    explicit InstanceBus(QDBusConnection connection, QObject* parent = nullptr);
    ~InstanceBus() override;

    [[nodiscard]] Claim claim();
    // Gives the running player the list name or the media files (both
    // empty: it comes forward); waits for its answer. False, with `error`
    // for people, when it did not take them.
    [[nodiscard]] bool hand_over(const QString& list_name, const QStringList& media_files,
                                 QString& error);

public Q_SLOTS:
    // What a later start calls on the bus.
    Q_SCRIPTABLE void Open(const QString& list_name, const QStringList& media_files);

Q_SIGNALS:
    void open_requested(const QString& list_name, const QStringList& media_files);

private:
    QDBusConnection m_connection;
    bool m_owned = false;
};

} // namespace sonette

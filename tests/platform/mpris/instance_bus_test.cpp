// One player per session: the name on a private bus, as two starts of the
// player see it.
#include "platform/instance_bus.h"

#include "private_bus.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QSignalSpy>
#include <QTest>

#include <thread>

namespace sonette {
namespace {

class InstanceBusTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_bus = new test::PrivateBus; }
    static void TearDownTestSuite()
    {
        delete s_bus;
        s_bus = nullptr;
    }
    void SetUp() override { ASSERT_FALSE(s_bus->address().isEmpty()) << s_bus->error().toStdString(); }
    void TearDown() override
    {
        for (const QString& name : m_names)
            QDBusConnection::disconnectFromBus(name);
    }

    QDBusConnection connect(const QString& name)
    {
        m_names << name;
        return QDBusConnection::connectToBus(s_bus->address(), name);
    }

    static test::PrivateBus* s_bus;

private:
    QStringList m_names;
};

test::PrivateBus* InstanceBusTest::s_bus = nullptr;

// The first start owns the name; a second learns that one runs and hands
// over what it was asked, which arrives whole (blanks, Chinese, several
// files); once the first has ended the name is free again.
TEST_F(InstanceBusTest, SecondStartHandsOverToTheFirst)
{
    auto first = std::make_unique<InstanceBus>(connect(QStringLiteral("first")));
    ASSERT_EQ(first->claim(), InstanceBus::Claim::First);
    QSignalSpy requests(first.get(), &InstanceBus::open_requested);

    InstanceBus second(connect(QStringLiteral("second")));
    ASSERT_EQ(second.claim(), InstanceBus::Claim::Running);
    const QStringList files{QStringLiteral("/音乐/两只老虎.mp3"), QStringLiteral("/m/b c.flac")};
    // The first answers from its event loop; the second waits on another thread.
    bool handed = false;
    QString error;
    std::thread caller([&] { handed = second.hand_over(QStringLiteral("Evening set.lst"), files, error); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests.count() == 1; }, 10000));
    caller.join();
    EXPECT_TRUE(handed) << error.toStdString();
    EXPECT_EQ(requests.at(0).at(0).toString(), QStringLiteral("Evening set.lst"));
    EXPECT_EQ(requests.at(0).at(1).toStringList(), files);

    first.reset();
    EXPECT_EQ(second.claim(), InstanceBus::Claim::First) << "the ended player kept the name";
}

// With no bus the player runs on its own; a hand-over to a player that is
// gone fails instead of hanging.
TEST_F(InstanceBusTest, NoBusAndNoPlayer)
{
    InstanceBus alone(connect(QStringLiteral("alone")));
    InstanceBus nowhere(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                      QStringLiteral("nowhere-at-all")));
    EXPECT_EQ(nowhere.claim(), InstanceBus::Claim::NoBus);
    QDBusConnection::disconnectFromBus(QStringLiteral("nowhere-at-all"));

    QString error;
    EXPECT_FALSE(alone.hand_over({}, {}, error)) << "no player owns the name on this bus";
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace sonette

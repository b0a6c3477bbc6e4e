// Track ids of the desktop media interface: only the ids we hand out name an
// entry, so a client's stale or forged id never reads outside the list.
#include "platform/mpris_tracks.h"

#include "fake_media_control.h"

#include <gmock/gmock.h>

namespace sonette {
namespace {

// An id must lead back to its own position, at both ends of the list.
TEST(MprisTracks, IdsLeadBackToTheirPositions)
{
    const mpris::TrackIds ids;
    for (int position : {0, 1, 9, 10, 99999}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(ids.position_of(ids.id(position, 100000), 100000), position);
    }
    EXPECT_EQ(mpris::track_id(-1).path(), QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
    EXPECT_EQ(ids.id(3, 3), mpris::track_id(-1));
    EXPECT_EQ(ids.ids(3),
              (QList<QDBusObjectPath>{mpris::track_id(0), mpris::track_id(1), mpris::track_id(2)}));
    EXPECT_TRUE(ids.ids(0).isEmpty());
}

// An entry keeps its id while entries move and go, so a client's cache by
// id stays right; a gone entry's id names nothing; a new list starts over.
TEST(MprisTracks, IdsStayWithTheirEntries)
{
    mpris::TrackIds ids;
    // a b c d e -> a c d e (b went) -> e a c d (e to the top) -> e c d a
    ids.remove(1, 5);
    ids.move(3, 0, 4);
    ids.move(1, 3, 4);
    const QList<QDBusObjectPath> expected{mpris::track_id(4), mpris::track_id(2),
                                          mpris::track_id(3), mpris::track_id(0)};
    EXPECT_EQ(ids.ids(4), expected);
    for (int position = 0; position < 4; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(ids.position_of(expected[position], 4), position);
    }
    EXPECT_EQ(ids.position_of(mpris::track_id(1), 4), std::nullopt);
    EXPECT_EQ(ids.position_of(mpris::track_id(5), 4), std::nullopt);
    EXPECT_EQ(ids.id(4, 4), mpris::track_id(-1));

    ids.reset();
    EXPECT_EQ(ids.ids(2), (QList<QDBusObjectPath>{mpris::track_id(0), mpris::track_id(1)}));
    EXPECT_EQ(ids.position_of(mpris::track_id(1), 2), 1);
}

// Ids we never handed out, or that the list has outgrown, name nothing.
TEST(MprisTracks, ForeignAndStaleIdsNameNoEntry)
{
    const char* const paths[] = {
        "/org/mpris/MediaPlayer2/TrackList/NoTrack",
        "/org/sonette/Track",
        "/org/sonette/Track/3",
        "/org/sonette/Track/01",
        "/org/sonette/Track/1a",
        "/org/sonette/Track/_1",
        "/org/sonette/Track/1/2",
        "/org/sonette/Track/99999999999",
        "/org/sonette/Tracks/1",
        "/org/other/Track/1",
    };
    mpris::TrackIds moved;
    moved.move(0, 2, 3);
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const QDBusObjectPath id(QString::fromLatin1(path));
        EXPECT_EQ(mpris::TrackIds().position_of(id, 3), std::nullopt);
        EXPECT_EQ(moved.position_of(id, 3), std::nullopt);
    }
}

// Outside the list only the "no track" id is given, never an empty path.
TEST(MprisTracks, MetadataOutsideTheListIsNoTrack)
{
    FakeMediaControl control;
    control.load({QStringLiteral("/music/a.mp3")});
    for (int position : {-1, 1}) {
        SCOPED_TRACE(position);
        const QVariantMap metadata = mpris::metadata(control, mpris::TrackIds(), position);
        EXPECT_EQ(metadata.size(), 1);
        EXPECT_EQ(metadata.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>(),
                  mpris::track_id(-1));
    }
}

// A list up to the bound goes whole; a longer one as exactly the bound of
// entries, the current one in the middle, moved inwards at either end.
TEST(MprisTracks, WindowOfTheIdsSent)
{
    constexpr int kMax = mpris::kMaxTracksSent;
    const struct {
        int current;
        int count;
        int first;
        int end;
    } cases[] = {
        {-1, 0, 0, 0},
        {2, 3, 0, 3},
        {kMax - 1, kMax, 0, kMax},
        {-1, kMax + 1, 0, kMax},
        {0, 1'000'000, 0, kMax},
        {500'000, 1'000'000, 500'000 - kMax / 2, 500'000 + kMax / 2},
        {999'999, 1'000'000, 1'000'000 - kMax, 1'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "current " << c.current << " of " << c.count);
        const mpris::TrackWindow window = mpris::track_window(c.current, c.count);
        EXPECT_EQ(window.first, c.first);
        EXPECT_EQ(window.end, c.end);
    }
}

// Catches what a list line could make the bus refuse: one line of 70 MiB
// made every Metadata reply exceed the bus's limit, which closes the
// player's connection for good. The title and the URL's path are cut to the
// longest path the system accepts, never inside a surrogate pair; shorter
// entries are published whole. A drive path names no local file: its name is
// shown, but no file:// URL is made for it.
TEST(MprisTracks, PublishedStringsAreBounded)
{
    const QString huge_name = QString(8 * 1024 * 1024, u'x');
    // A four-byte character across the cut.
    const QString pair_at_cut = QString(mpris::kMaxPublishedChars - 1, u'y') + QStringLiteral("\U0001F3B5z");
    FakeMediaControl control;
    control.load({QStringLiteral("/m/") + huge_name, QStringLiteral("/m/") + pair_at_cut,
                  QStringLiteral("/music/歌 a.mp3"), QStringLiteral("D:\\a\\one.wav")});
    control.names = {huge_name, pair_at_cut, QStringLiteral("歌 a"), QStringLiteral("one")};
    struct Case {
        int position;
        QString title;
        QString url; // empty: none
    };
    const Case cases[] = {
        {0, huge_name.left(mpris::kMaxPublishedChars),
         QStringLiteral("file:///m/") + huge_name.left(mpris::kMaxPublishedChars - 3)},
        {1, pair_at_cut.left(mpris::kMaxPublishedChars - 1),
         QStringLiteral("file:///m/") + pair_at_cut.left(mpris::kMaxPublishedChars - 3)},
        {2, QStringLiteral("歌 a"), QStringLiteral("file:///music/%E6%AD%8C%20a.mp3")},
        {3, QStringLiteral("one"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const QVariantMap metadata = mpris::metadata(control, mpris::TrackIds(), c.position);
        EXPECT_EQ(metadata.value(QStringLiteral("xesam:title")).toString(), c.title);
        EXPECT_EQ(metadata.contains(QStringLiteral("xesam:url")), !c.url.isEmpty());
        EXPECT_EQ(metadata.value(QStringLiteral("xesam:url")).toString(), c.url);
    }
}

} // namespace
} // namespace sonette

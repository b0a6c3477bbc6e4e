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
    for (int position : {0, 1, 9, 10, 99999}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(mpris::position_of(mpris::track_id(position), 100000), position);
    }
    EXPECT_EQ(mpris::track_id(-1).path(), QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
    EXPECT_EQ(mpris::track_ids(3),
              (QList<QDBusObjectPath>{mpris::track_id(0), mpris::track_id(1), mpris::track_id(2)}));
    EXPECT_TRUE(mpris::track_ids(0).isEmpty());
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
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(mpris::position_of(QDBusObjectPath(QString::fromLatin1(path)), 3), std::nullopt);
    }
}

// Outside the list only the "no track" id is given, never an empty path.
TEST(MprisTracks, MetadataOutsideTheListIsNoTrack)
{
    FakeMediaControl control;
    control.load({QStringLiteral("/music/a.mp3")});
    for (int position : {-1, 1}) {
        SCOPED_TRACE(position);
        const QVariantMap metadata = mpris::metadata(control, position);
        EXPECT_EQ(metadata.size(), 1);
        EXPECT_EQ(metadata.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>(),
                  mpris::track_id(-1));
    }
}

} // namespace
} // namespace sonette

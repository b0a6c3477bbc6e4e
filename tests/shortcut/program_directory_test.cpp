// Starts the real programs from copies of the program directory with one run-time library removed or broken.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

struct LibraryCase {
    const char* name;
    const char* removed;      // library deleted from the copy, or ""
    const char* broken;       // library overwritten with junk, or ""
    bool shortcut_expected;
};

void PrintTo(const LibraryCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProgramDirectoryTest : public ::testing::TestWithParam<LibraryCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_program_dir = m_root.filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(m_program_dir));
        const QDir build(QStringLiteral(SONETTE_PROGRAM_DIR));
        for (const QString& name : build.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(build.filePath(name), QDir(m_program_dir).filePath(name))) << name.toStdString();

        const LibraryCase& c = GetParam();
        if (*c.removed) {
            ASSERT_TRUE(QFile::remove(QDir(m_program_dir).filePath(QString::fromUtf8(c.removed))));
        }
        if (*c.broken) {
            QFile junk(QDir(m_program_dir).filePath(QString::fromUtf8(c.broken)));
            ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
            junk.write("\x7f" "ELF, but broken");
        }
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_root.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SONETTE_AUDIO_OUTPUT"), QStringLiteral("null"));
        // No media-control registration on the bus of whoever runs the tests.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        return env;
    }

    QString shortcut() const
    {
        return m_root.filePath(QStringLiteral("data/applications/- Corvid - Sonette.desktop"));
    }

    // Runs `program` from the copy, watching it for `window`; true when it
    // was still running at the end (it then is stopped).
    bool keeps_running(const QString& program, std::chrono::milliseconds window, bool stop_at_shortcut)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(m_program_dir);
        process.start(QDir(m_program_dir).filePath(program), {});
        if (!process.waitForStarted(5000))
            return false;
        const auto until = std::chrono::steady_clock::now() + window;
        while (std::chrono::steady_clock::now() < until && process.state() == QProcess::Running) {
            if (stop_at_shortcut && QFile::exists(shortcut()))
                break;
            process.waitForFinished(50);
        }
        const bool running = process.state() == QProcess::Running;
        process.kill();
        process.waitForFinished(5000);
        return running;
    }

    QTemporaryDir m_root;
    QString m_program_dir;
};

// Catches a program that fails to start, or skips more than the step that
// needs the library: the shortcut is written exactly when Pathwick is usable.
TEST_P(ProgramDirectoryTest, PlayerStartsAndSkipsOnlyTheDependentStep)
{
#ifndef SONETTE_HAS_PLAYER
    GTEST_SKIP() << "the player is not part of this build";
#else
    const LibraryCase& c = GetParam();
    // With the library the shortcut appears early in start-up; without it the
    // player is watched for a while to see it stays up.
    EXPECT_TRUE(keeps_running(QStringLiteral("Sonette"), c.shortcut_expected ? 15000ms : 1500ms, c.shortcut_expected));
    EXPECT_EQ(QFile::exists(shortcut()), c.shortcut_expected);
#endif
}

// Catches the editor depending on a library it only needs for one window.
TEST_P(ProgramDirectoryTest, EditorStarts)
{
#ifndef SONETTE_HAS_EDITOR
    GTEST_SKIP() << "the editor is not part of this build";
#else
    EXPECT_TRUE(keeps_running(QStringLiteral("Setwright"), 1500ms, false));
    EXPECT_FALSE(QFile::exists(shortcut()));
#endif
}

INSTANTIATE_TEST_SUITE_P(Libraries, ProgramDirectoryTest,
                         ::testing::Values(LibraryCase { "complete", "", "", true },
                                           LibraryCase { "no_pathwick", "libPathwick.so", "", false },
                                           LibraryCase { "broken_pathwick", "", "libPathwick.so", false },
                                           LibraryCase { "no_sncommon", "libSNCommon.so", "", true },
                                           LibraryCase { "broken_sncommon", "", "libSNCommon.so", true }),
                         [](const ::testing::TestParamInfo<LibraryCase>& info) { return info.param.name; });

} // namespace

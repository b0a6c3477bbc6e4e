#include "shared/drives.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <optional>

namespace sonette {

namespace {

// File systems that hold no user's files.
const QSet<QByteArray> kPseudoFileSystems = {
    "autofs",    "binfmt_misc", "bpf",      "cgroup",     "cgroup2",  "configfs",
    "debugfs",   "devpts",      "devtmpfs", "efivarfs",   "fusectl",  "hugetlbfs",
    "mqueue",    "nsfs",        "overlay",  "proc",       "pstore",   "ramfs",
    "rpc_pipefs", "securityfs", "selinuxfs", "squashfs",  "sysfs",    "tmpfs",
    "tracefs",   "fuse.gvfsd-fuse", "fuse.portal", "nfsd",
};

// Places under which mounts are the system's own, not the user's volumes.
const QStringList kSystemPlaces = {
    QStringLiteral("/boot"), QStringLiteral("/dev"),  QStringLiteral("/proc"),
    QStringLiteral("/run"),  QStringLiteral("/snap"), QStringLiteral("/sys"),
    QStringLiteral("/usr"),  QStringLiteral("/var"),  QStringLiteral("/tmp"),
    QStringLiteral("/etc"),
};
const QStringList kUserPlacesUnderSystem = {QStringLiteral("/run/media")};

bool is_at_or_below(const QString& path, const QString& place)
{
    return path == place || path.startsWith(place.endsWith(u'/') ? place : place + u'/');
}

bool is_user_place(const QString& mount_point)
{
    for (const QString& place : kUserPlacesUnderSystem) {
        if (is_at_or_below(mount_point, place))
            return true;
    }
    for (const QString& place : kSystemPlaces) {
        if (is_at_or_below(mount_point, place))
            return false;
    }
    return true;
}

// mountinfo writes blanks, tabs, newlines and backslashes as "\ooo".
QString unescaped(QByteArrayView field)
{
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.sliced(i + 1, 3).toByteArray().toInt(&ok, 8);
            if (ok) {
                bytes.append(char(code));
                i += 3;
                continue;
            }
        }
        bytes.append(field[i]);
    }
    return QFile::decodeName(bytes);
}

struct Mount {
    QString point;
    QByteArray type;
};

// "id parent major:minor root point options [optional...] - type source super".
std::optional<Mount> parse_mount(QByteArrayView line)
{
    const QList<QByteArray> fields = line.toByteArray().split(' ');
    const qsizetype dash = fields.indexOf("-");
    if (fields.size() < 5 || dash < 6 || dash + 1 >= fields.size())
        return std::nullopt;
    return Mount{unescaped(fields[4]), fields[dash + 1]};
}

} // namespace

QStringList drives_from_mountinfo(QByteArrayView mountinfo, const QString& home)
{
    QStringList drives{QStringLiteral("/")};
    if (!home.isEmpty() && home != QLatin1String("/"))
        drives.append(home);
    for (QByteArrayView line : mountinfo.toByteArray().split('\n')) {
        const std::optional<Mount> mount = parse_mount(line);
        if (!mount || kPseudoFileSystems.contains(mount->type) || !is_user_place(mount->point))
            continue;
        if (!drives.contains(mount->point))
            drives.append(mount->point);
    }
    return drives;
}

QStringList read_drives()
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    const QByteArray mountinfo = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return drives_from_mountinfo(mountinfo, QDir::homePath());
}

int drive_holding(const QStringList& drives, const QString& directory)
{
    int best = -1;
    for (int i = 0; i < drives.size(); ++i) {
        if (!is_at_or_below(directory, drives[i]))
            continue;
        if (best < 0 || drives[i].size() > drives[best].size())
            best = i;
    }
    return best;
}

} // namespace sonette

// Writes a user's file over and over with one of the programs' writers, until
// it is killed: the kill test stops it at random moments.
//
//   write_loop save <folder>      the editor's save of <folder>/list.lst
//   write_loop copy <folder>      the copy tool's copy of old.src/new.src to <folder>/target.mp3
//   write_loop generate <folder>  the generator's new lists in <folder>
//   write_loop rename <folder>    the chooser's rename of <folder>/a.lst to b.lst and back
#include "editor/list_writer.h"
#include "fake_message_box.h"
#include "fake_settings_store.h"
#include "player/file_copy.h"
#include "player/new_list_file.h"
#include "shared/list_chooser.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>

#include <atomic>
#include <cstdio>

using namespace sonette;

namespace {

// Both contents are large enough for a write to take many system calls.
QByteArray content(char fill) { return QByteArray(1 << 21, fill); }

[[noreturn]] void save(const QDir& dir)
{
    for (int i = 0;; ++i)
        (void)save_list_file(dir.filePath("list.lst"), content(i % 2 ? 'B' : 'A'));
}

[[noreturn]] void copy(const QDir& dir)
{
    const std::atomic<bool> cancelled{false};
    for (int i = 0;; ++i)
        (void)copy_file(dir.filePath(i % 2 ? "new.src" : "old.src"), dir.filePath("target.mp3"), cancelled);
}

[[noreturn]] void generate(const QDir& dir)
{
    for (;;)
        (void)write_new_list(dir.path(), QDate(2027, 1, 2), content('G'));
}

[[noreturn]] void rename(const QDir& dir)
{
    FakeSettingsStore settings;
    FakeMessageBox messages;
    ListChooser chooser(settings, messages, dir.path(), {}, {},
                        ChooserHost::player([](const QString&) { return LoadOutcome::Loaded; }));
    chooser.open(ChooserStart::ChangeList);
    for (;;) {
        chooser.click(0);
        chooser.set_new_name(chooser.catalogue().value(0) == "a.lst" ? "b.lst" : "a.lst");
        chooser.rename();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    std::puts("writing");
    std::fflush(stdout);
    if (mode == "save")
        save(dir);
    if (mode == "copy")
        copy(dir);
    if (mode == "generate")
        generate(dir);
    if (mode == "rename")
        rename(dir);
    return 2;
}

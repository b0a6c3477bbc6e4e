// Costs of SNCommon's three answers, each against the least the same work can cost.
#include "common/cls_get.h"
#include "shared/common_library.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using sonette::CommonLibrary;

constexpr int kRegistryKeys = 20000;

// A machine registry of the size a used Wine prefix has (about 3 MB): many
// keys of five values each; the wanted value is in the last key.
QString registry_prefix()
{
    static QTemporaryDir dir;
    static bool written = false;
    if (!written) {
        std::ofstream out(QDir(dir.path()).filePath(QStringLiteral("system.reg")).toStdString());
        out << "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";
        for (int i = 0; i < kRegistryKeys; ++i) {
            out << "[Software\\\\Classes\\\\CLSID\\\\{" << 10000000 + i << "-0000-0000-C000-000000000046}] 1617038327\n"
                << "#time=1d7254ab0c8a9b2\n"
                << "@=\"Component " << i << "\"\n"
                << "\"ThreadingModel\"=\"Both\"\n"
                << "\"InprocServer32\"=str(2):\"%SystemRoot%\\\\system32\\\\ole32.dll\"\n"
                << "\"Flags\"=dword:0000000" << i % 10 << "\n"
                << "\"Data\"=hex:01,02,03,04,05,06,07,08\n\n";
        }
        out << "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion] 1617038327\n"
            << "\"ProgramFilesDir\"=\"C:\\\\Program Files\"\n";
        written = true;
    }
    return dir.path();
}

CommonLibrary& common()
{
    static CommonLibrary library = CommonLibrary::load(QStringLiteral(SONETTE_PROGRAM_DIR));
    return library;
}

std::string program_file()
{
    return QDir(QStringLiteral(SONETTE_PROGRAM_DIR)).filePath(QStringLiteral("libSNCommon.so")).toStdString();
}

void BM_GetString(benchmark::State& state)
{
    ::setenv("WINEPREFIX", registry_prefix().toStdString().c_str(), 1);
    const QString key = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
    const QString value = QStringLiteral("ProgramFilesDir");
    if (!common().is_loaded() || common().GetString(sncommon::kHkeyLocalMachine, key, value).isEmpty()) {
        state.SkipWithError("SNCommon not loaded or the value not found");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(common().GetString(sncommon::kHkeyLocalMachine, key, value));
    state.SetBytesProcessed(state.iterations() * QFileInfo(registry_prefix() + QStringLiteral("/system.reg")).size());
}
BENCHMARK(BM_GetString)->Unit(benchmark::kMillisecond);

// The floor: every line of the same file read once.
void BM_GetlineWholeRegistry(benchmark::State& state)
{
    const std::string path = (registry_prefix() + QStringLiteral("/system.reg")).toStdString();
    for (auto _ : state) {
        std::ifstream in(path);
        std::string line;
        std::size_t lines = 0;
        while (std::getline(in, line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(QString::fromStdString(path)).size());
}
BENCHMARK(BM_GetlineWholeRegistry)->Unit(benchmark::kMillisecond);

void BM_GetVer(benchmark::State& state)
{
    const QString file = QString::fromStdString(program_file());
    if (!common().is_loaded() || common().get_ver(file) != QStringLiteral("3.0.0.49")) {
        state.SkipWithError("SNCommon not loaded or its version not read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(common().get_ver(file));
}
BENCHMARK(BM_GetVer)->Unit(benchmark::kMicrosecond);

void BM_GetFiletime(benchmark::State& state)
{
    const QString file = QString::fromStdString(program_file());
    for (auto _ : state)
        benchmark::DoNotOptimize(common().get_filetime(file));
}
BENCHMARK(BM_GetFiletime)->Unit(benchmark::kMicrosecond);

// The floor of both: opening, stat-ing and closing the file.
void BM_OpenStatClose(benchmark::State& state)
{
    const std::string file = program_file();
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        benchmark::DoNotOptimize(::fstat(fd, &status));
        ::close(fd);
    }
}
BENCHMARK(BM_OpenStatClose)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

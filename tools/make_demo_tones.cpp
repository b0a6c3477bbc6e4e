// Writes short sine tones as WAV files and a list of them, so that a new
// program directory has something to play. Used by the run script and by
// the end-to-end tests.
//
// make_demo_tones <folder> <list file> [seconds per tone]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

void put16(std::ofstream& out, std::uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& out, std::uint32_t v)
{
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

bool write_tone(const std::string& path, double frequency_hz, double seconds)
{
    const auto samples = static_cast<std::uint32_t>(seconds * kSampleRate);
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    out.write("RIFF", 4);
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    const double fade = 0.02 * kSampleRate; // no click at either end
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double edge = std::fmin(1.0, std::fmin(i / fade, (samples - i) / fade));
        const double value = 0.3 * edge * std::sin(2 * kPi * frequency_hz * i / kSampleRate);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)));
    }
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <list file> [seconds per tone]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::string list = argv[2];
    const double seconds = argc > 3 ? std::atof(argv[3]) : 1.5;
    const struct {
        const char* name;
        double hz;
    } tones[] = {{"Demo tone 1 - C5", 523.25}, {"Demo tone 2 - E5", 659.25}, {"Demo tone 3 - G5", 783.99}};

    std::ofstream out(list, std::ios::binary);
    for (const auto& tone : tones) {
        const std::string path = folder + "/" + tone.name + ".wav";
        if (!write_tone(path, tone.hz, seconds)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        out << path << "\r\n";
    }
    return out ? 0 : 1;
}

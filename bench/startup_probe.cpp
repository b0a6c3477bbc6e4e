// Start-up probe: starts a program and times, from just before the fork, the
// moments the outside world can see: its window mapped (X MapNotify on the
// root window), its window painted (the first X Damage report after the map
// at which the window shows a pixel that is not black, the colour of the
// root window of `Xvfb -br` seen through a window before it paints), the clip
// opened (inotify IN_OPEN on the clip file) and the first samples written by
// libmpv's pcm output (the output file growing past its WAV header). Nothing
// in the program under test is changed or traced.
//
// startup_probe [--runs N] [--name TITLE] [--clip FILE] [--pcm-file FILE]
//               [--cwd DIR] [--timeout-ms T] -- PROGRAM [ARGS...]
//
// Prints one line per run and the median, minimum and maximum of each moment
// in milliseconds; a run in which a moment was not seen before the timeout
// counts as failed and the probe exits with 1.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A WAV file of libmpv's pcm output holds only its header until samples come.
constexpr off_t kWavHeaderBytes = 44;

struct Options {
    int runs = 10;
    std::string window_name; // empty: no window is waited for
    std::string clip;        // empty: the clip is not watched
    std::string pcm_file;    // empty: no samples are waited for
    std::string cwd;
    int timeout_ms = 10000;
    std::vector<std::string> command;
};

struct Moments {
    std::optional<double> mapped_ms;
    std::optional<double> painted_ms;
    std::optional<double> clip_opened_ms;
    std::optional<double> first_samples_ms;
};

[[noreturn]] void usage(const char* why)
{
    std::fprintf(stderr,
                 "startup_probe: %s\n"
                 "usage: startup_probe [--runs N] [--name TITLE] [--clip FILE] [--pcm-file FILE]\n"
                 "                     [--cwd DIR] [--timeout-ms T] -- PROGRAM [ARGS...]\n",
                 why);
    std::exit(2);
}

Options parse_options(int argc, char** argv)
{
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            usage("an option lacks its value");
        const std::string value = argv[++i];
        if (option == "--runs")
            options.runs = std::atoi(value.c_str());
        else if (option == "--name")
            options.window_name = value;
        else if (option == "--clip")
            options.clip = value;
        else if (option == "--pcm-file")
            options.pcm_file = value;
        else if (option == "--cwd")
            options.cwd = value;
        else if (option == "--timeout-ms")
            options.timeout_ms = std::atoi(value.c_str());
        else
            usage("unknown option");
    }
    for (++i; i < argc; ++i)
        options.command.emplace_back(argv[i]);
    if (options.command.empty())
        usage("no program given");
    if (options.runs < 1)
        usage("--runs must be at least 1");
    return options;
}

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::optional<long> window_pid(Display* display, Window window)
{
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data != nullptr)
        XFree(data);
    return pid;
}

// _NET_WM_NAME (UTF-8) when set, WM_NAME otherwise.
std::string window_name(Display* display, Window window)
{
    const Atom net_name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, net_name, 0, 256, False, utf8, &type, &format, &count,
                           &remaining, &data) == Success &&
        data != nullptr && format == 8)
        name.assign(reinterpret_cast<char*>(data), count);
    if (data != nullptr)
        XFree(data);
    if (!name.empty())
        return name;
    char* fetched = nullptr;
    if (XFetchName(display, window, &fetched) && fetched != nullptr) {
        name = fetched;
        XFree(fetched);
    }
    return name;
}

// The mapped window is the one looked for: named so, and of the child when
// the window says whose it is.
bool is_target_window(Display* display, Window window, const Options& options, pid_t child)
{
    const std::optional<long> pid = window_pid(display, window);
    if (pid && *pid != child)
        return false;
    return window_name(display, window) == options.window_name;
}

// A window that has not painted shows what lay under it: with no background
// of its own, the black root window. Mapping alone reports damage too, so the
// pixels tell whether the program drew.
bool shows_drawing(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    const unsigned long black = BlackPixel(display, DefaultScreen(display));
    bool drawn = false;
    for (int y = 0; y < image->height && !drawn; ++y) {
        for (int x = 0; x < image->width && !drawn; ++x)
            drawn = XGetPixel(image, x, y) != black;
    }
    XDestroyImage(image);
    return drawn;
}

bool has_samples(const std::string& pcm_file)
{
    struct stat info {};
    return stat(pcm_file.c_str(), &info) == 0 && info.st_size > kWavHeaderBytes;
}

std::string directory_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

pid_t start_program(const Options& options)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0)
        _exit(126);
    std::vector<char*> argv;
    for (const std::string& word : options.command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

void end_program(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int waited_ms = 0; waited_ms < 2000; waited_ms += 10) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The X Damage extension's first event number; 0 when the server has none,
// and then the first drawing is not timed.
int damage_event_base = 0;

// Windows vanish between an event and the requests about them: the probe
// ignores the errors instead of ending as Xlib's default handler would.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

bool complete(const Options& options, const Moments& moments)
{
    const bool painted = moments.painted_ms || damage_event_base == 0;
    return (options.window_name.empty() || (moments.mapped_ms && painted)) &&
           (options.clip.empty() || moments.clip_opened_ms) &&
           (options.pcm_file.empty() || moments.first_samples_ms);
}

void read_x_events(Display* display, const Options& options, pid_t child,
                   Clock::time_point start, Moments& moments)
{
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        const double at_ms = ms_since(start);
        if (damage_event_base != 0 && event.type == CreateNotify) {
            // Before it is mapped, so its first drawing cannot be missed;
            // every drawing request reports.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
        } else if (damage_event_base != 0 && event.type == damage_event_base + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (moments.mapped_ms && !moments.painted_ms &&
                is_target_window(display, damage.drawable, options, child) &&
                shows_drawing(display, damage.drawable))
                moments.painted_ms = at_ms;
        } else if (event.type == MapNotify && !moments.mapped_ms &&
                   !event.xmap.override_redirect &&
                   is_target_window(display, event.xmap.window, options, child)) {
            moments.mapped_ms = at_ms;
        }
    }
}

void read_file_events(int inotify_fd, int clip_watch, const Options& options,
                      Clock::time_point start, Moments& moments)
{
    alignas(inotify_event) char buffer[4096];
    const ssize_t length = read(inotify_fd, buffer, sizeof buffer);
    for (ssize_t offset = 0; offset < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
        offset += ssize_t(sizeof(inotify_event) + event->len);
        const double at_ms = ms_since(start);
        if (event->wd == clip_watch && (event->mask & IN_OPEN) && !moments.clip_opened_ms)
            moments.clip_opened_ms = at_ms;
        else if (event->wd != clip_watch && !moments.first_samples_ms &&
                 has_samples(options.pcm_file))
            moments.first_samples_ms = at_ms;
    }
}

std::optional<Moments> run_once(Display* display, const Options& options)
{
    const int inotify_fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (inotify_fd < 0)
        return std::nullopt;
    int clip_watch = -1;
    if (!options.clip.empty())
        clip_watch = inotify_add_watch(inotify_fd, options.clip.c_str(), IN_OPEN);
    if (!options.pcm_file.empty()) {
        unlink(options.pcm_file.c_str());
        inotify_add_watch(inotify_fd, directory_of(options.pcm_file).c_str(),
                          IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE);
    }
    if (display != nullptr)
        XSync(display, True); // forget the events of the run before

    const Clock::time_point start = Clock::now();
    const pid_t child = start_program(options);
    Moments moments;
    while (!complete(options, moments) && ms_since(start) < options.timeout_ms) {
        pollfd fds[2] = {{inotify_fd, POLLIN, 0},
                         {display ? ConnectionNumber(display) : -1, POLLIN, 0}};
        if (display != nullptr)
            read_x_events(display, options, child, start, moments);
        const int ready = poll(fds, 2, 50);
        if (ready < 0 && errno != EINTR)
            break;
        if (fds[0].revents & POLLIN)
            read_file_events(inotify_fd, clip_watch, options, start, moments);
    }
    end_program(child);
    close(inotify_fd);
    if (!complete(options, moments))
        return std::nullopt;
    return moments;
}

struct Spread {
    double median = 0;
    double min = 0;
    double max = 0;
};

Spread spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

void print_summary(const char* what, const std::vector<double>& values)
{
    if (values.empty())
        return;
    const Spread s = spread(values);
    std::printf("median %-14s %8.1f ms   (min %.1f, max %.1f, %zu runs)\n", what, s.median, s.min,
                s.max, values.size());
}

std::string format_moment(const char* what, const std::optional<double>& ms)
{
    if (!ms)
        return {};
    char text[64];
    std::snprintf(text, sizeof text, "  %s %7.1f ms", what, *ms);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse_options(argc, argv);
    Display* display = nullptr;
    if (!options.window_name.empty()) {
        display = XOpenDisplay(nullptr);
        if (display == nullptr)
            usage("cannot open the X display named by DISPLAY");
        XSetErrorHandler(ignore_x_error);
        int damage_error_base = 0;
        if (!XDamageQueryExtension(display, &damage_event_base, &damage_error_base))
            damage_event_base = 0;
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    }

    std::vector<double> mapped, painted, opened, samples;
    int failed = 0;
    for (int run = 1; run <= options.runs; ++run) {
        const std::optional<Moments> moments = run_once(display, options);
        if (!moments) {
            std::printf("run %2d: failed (not everything seen within %d ms)\n", run,
                        options.timeout_ms);
            ++failed;
            continue;
        }
        std::printf("run %2d:%s%s%s%s\n", run, format_moment("mapped", moments->mapped_ms).c_str(),
                    format_moment("painted", moments->painted_ms).c_str(),
                    format_moment("clip-opened", moments->clip_opened_ms).c_str(),
                    format_moment("first-samples", moments->first_samples_ms).c_str());
        if (moments->mapped_ms)
            mapped.push_back(*moments->mapped_ms);
        if (moments->painted_ms)
            painted.push_back(*moments->painted_ms);
        if (moments->clip_opened_ms)
            opened.push_back(*moments->clip_opened_ms);
        if (moments->first_samples_ms)
            samples.push_back(*moments->first_samples_ms);
    }
    print_summary("mapped", mapped);
    print_summary("painted", painted);
    print_summary("clip-opened", opened);
    print_summary("first-samples", samples);
    if (display != nullptr)
        XCloseDisplay(display);
    return failed == 0 ? 0 : 1;
}

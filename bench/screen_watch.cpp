// The benchmark's outside observer: what the user sees and hears, timed from the moment a
// program is started or an input is sent, with no help from the program measured.
//
//   tandle-bench-watch screen QUIET_MS TIMEOUT_MS [X Y WIDTH HEIGHT] -- COMMAND [ARGS...]
//       Starts COMMAND (a program, or xdotool sending a click or a key) and watches the X
//       screen's pixels (a full copy through shared memory, every millisecond or so), all of
//       them or those of one rectangle (a page's picture, so that a button's pressed look
//       does not count as the new page). Prints
//       the times, in milliseconds since COMMAND started, at which the screen changed, on one
//       line; stops once it has stayed unchanged for QUIET_MS, or after TIMEOUT_MS.
//   tandle-bench-watch sound SOURCE THRESHOLD TIMEOUT_MS -- COMMAND [ARGS...]
//       Records SOURCE (a PulseAudio source, the monitor of a null sink) through parec, starts
//       COMMAND once the recording runs, and prints the milliseconds from then to the first
//       sample whose size passes THRESHOLD (of 32767), or -1 when none comes in time. The
//       recording's own latency (a few milliseconds) counts in, for every program alike.
//   tandle-bench-watch lead-in WAVEFILE THRESHOLD
//       The milliseconds of near-silence at the start of a 16-bit wave file (before the first
//       sample past THRESHOLD): part of every onset above, and not the program's doing.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Starts the command with its output discarded; it runs on after this program ends.
pid_t launch(char** command, int outputFd = -1)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(outputFd >= 0 ? outputFd : null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(command[0], command);
        _exit(127);
    }
    return pid;
}

struct Area
{
    int x = 0, y = 0, width = 0, height = 0; // width 0: the whole screen
};

int watchScreen(int quietMs, int timeoutMs, Area area, char** command)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "no X display with shared memory\n");
        return 1;
    }
    const int screen = XDefaultScreen(display);
    const Window root = XRootWindow(display, screen);
    const int width = XDisplayWidth(display, screen);
    const int height = XDisplayHeight(display, screen);
    XShmSegmentInfo segment{};
    XImage* image = XShmCreateImage(display, XDefaultVisual(display, screen),
                                    unsigned(XDefaultDepth(display, screen)), ZPixmap, nullptr,
                                    &segment, unsigned(width), unsigned(height));
    segment.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(image->height),
                           IPC_CREAT | 0600);
    segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    segment.readOnly = 0;
    XShmAttach(display, &segment);
    shmctl(segment.shmid, IPC_RMID, nullptr);

    auto signature = [&] {
        XShmGetImage(display, root, image, 0, 0, ~0UL);
        std::uint64_t hash = 1469598103934665603ull;
        if (area.width <= 0) {
            const auto* words = reinterpret_cast<const std::uint64_t*>(image->data);
            const size_t count = size_t(image->bytes_per_line) * size_t(image->height) / 8;
            for (size_t i = 0; i < count; i += 3)
                hash = (hash ^ words[i]) * 1099511628211ull;
            return hash;
        }
        const int pixelBytes = image->bits_per_pixel / 8;
        for (int y = area.y; y < area.y + area.height && y < height; ++y) {
            const auto* row = reinterpret_cast<const unsigned char*>(image->data) +
                              size_t(y) * size_t(image->bytes_per_line);
            for (int x = area.x; x < area.x + area.width && x < width; x += 2) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + size_t(x) * size_t(pixelBytes), 4);
                hash = (hash ^ pixel) * 1099511628211ull;
            }
        }
        return hash;
    };

    std::uint64_t last = signature();
    const Clock::time_point t0 = Clock::now();
    launch(command);
    std::vector<double> changes;
    double lastChange = 0;
    while (true) {
        const double now = msSince(t0);
        const std::uint64_t current = signature();
        if (current != last) {
            changes.push_back(now);
            lastChange = now;
            last = current;
        }
        if (!changes.empty() && now - lastChange > quietMs)
            break;
        if (now > timeoutMs)
            break;
        usleep(500);
    }
    for (size_t i = 0; i < changes.size(); ++i)
        std::printf(i ? " %.1f" : "%.1f", changes[i]);
    std::printf("\n");
    XShmDetach(display, &segment);
    shmdt(segment.shmaddr);
    XCloseDisplay(display);
    return 0;
}

int watchSound(const char* source, int threshold, int timeoutMs, char** command)
{
    constexpr int kRate = 48000;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return 1;
    std::string device = std::string("--device=") + source;
    const char* recorder[] = {
        "parec",        device.c_str(),     "--raw", "--format=s16le", "--rate=48000",
        "--channels=1", "--latency-msec=2", nullptr};
    const pid_t parec = launch(const_cast<char**>(recorder), pipeFds[1]);
    close(pipeFds[1]);

    std::int64_t samples = 0;
    std::int64_t startAt = -1;
    Clock::time_point recordingSince = Clock::now();
    bool recording = false;
    double onset = -1;
    std::vector<std::int16_t> buffer(4096);
    while (true) {
        pollfd ready{pipeFds[0], POLLIN, 0};
        if (poll(&ready, 1, 50) > 0) {
            const ssize_t got = read(pipeFds[0], buffer.data(), buffer.size() * 2);
            if (got <= 0)
                break;
            const std::int64_t n = got / 2;
            if (!recording) {
                recording = true;
                recordingSince = Clock::now();
            }
            for (std::int64_t i = 0; i < n && startAt >= 0; ++i) {
                if (std::abs(int(buffer[size_t(i)])) > threshold) {
                    onset = double(samples + i - startAt) * 1000.0 / kRate;
                    break;
                }
            }
            samples += n;
        }
        if (onset >= 0)
            break;
        // Let the recording settle a quarter of a second, then send the input.
        if (recording && startAt < 0 && msSince(recordingSince) > 250) {
            startAt = samples;
            launch(command);
        }
        if (startAt >= 0 && double(samples - startAt) * 1000.0 / kRate > timeoutMs)
            break;
        if (!recording && msSince(recordingSince) > 5000)
            break;
    }
    kill(parec, SIGTERM);
    waitpid(parec, nullptr, 0);
    std::printf("%.1f\n", onset);
    return 0;
}

int leadIn(const char* path, int threshold)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return 1;
    std::vector<unsigned char> bytes;
    unsigned char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);
    auto u16 = [&](size_t at) { return unsigned(bytes[at]) | unsigned(bytes[at + 1]) << 8; };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    size_t at = 12;
    while (at + 8 <= bytes.size() && std::memcmp(&bytes[at], "data", 4) != 0)
        at += 8 + u32(at + 4);
    if (bytes.size() < 44 || at + 8 > bytes.size())
        return 1;
    const unsigned channels = u16(22);
    const unsigned rate = u32(24);
    for (size_t i = at + 8; i + 1 < bytes.size(); i += 2) {
        const auto sample = std::int16_t(u16(i));
        if (std::abs(int(sample)) > threshold) {
            const double frames = double((i - at - 8) / 2) / channels;
            std::printf("%.1f\n", frames * 1000.0 / rate);
            return 0;
        }
    }
    std::printf("-1\n");
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: tandle-bench-watch screen QUIET_MS TIMEOUT_MS [X Y W H] -- "
                         "COMMAND...\n"
                         "       tandle-bench-watch sound SOURCE THRESHOLD TIMEOUT_MS -- "
                         "COMMAND...\n"
                         "       tandle-bench-watch lead-in WAVEFILE THRESHOLD\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    signal(SIGCHLD, SIG_DFL);
    if (argc == 4 && std::strcmp(argv[1], "lead-in") == 0)
        return leadIn(argv[2], std::atoi(argv[3]));
    int dashes = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            dashes = i;
            break;
        }
    }
    if (dashes == 0 || dashes + 1 >= argc || argc < 2)
        return usage();
    char** command = argv + dashes + 1;
    const std::string mode = argv[1];
    if (mode == "screen" && dashes == 4)
        return watchScreen(std::atoi(argv[2]), std::atoi(argv[3]), Area{}, command);
    if (mode == "screen" && dashes == 8) {
        const Area area{std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                        std::atoi(argv[7])};
        return watchScreen(std::atoi(argv[2]), std::atoi(argv[3]), area, command);
    }
    if (mode == "sound" && dashes == 5)
        return watchSound(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), command);
    return usage();
}

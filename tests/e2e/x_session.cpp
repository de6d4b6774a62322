// Xvfb keeps its screen in an XWD file (-fbdir), so screenshots need no further tool.
#include "tests/e2e/x_session.h"

#include "data/png_file.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=') + 1); }

// The test's environment with the display's variables and extra ("NAME=value") in place.
std::vector<std::string> Environment(const std::string& display, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> set = extra;
    set.push_back("DISPLAY=" + display);
    set.push_back("QT_QPA_PLATFORM=xcb");
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = NameOf(entry);
        const bool replaced = name == "XAUTHORITY=" || std::any_of(set.begin(), set.end(), [&](const std::string& s) {
                                  return NameOf(s) == name;
                              });
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), set.begin(), set.end());
    return env;
}

pid_t Spawn(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::string& cwd, int outFd, std::optional<uid_t> user = {}) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (user && (::setgroups(0, nullptr) != 0 || ::setresgid(*user, *user, *user) != 0 ||
                     ::setresuid(*user, *user, *user) != 0))
            ::_exit(125);
        if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
        if (outFd >= 0) {
            ::dup2(outFd, 1);
            ::dup2(outFd, 2);
        }
        const int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull >= 0) ::dup2(devNull, 0);
        ::setpgid(0, 0);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    return pid;
}

std::uint32_t Big32(const std::string& data, std::size_t offset) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(data[offset + i]);
    return v;
}

}  // namespace

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::string candidate = dir + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

std::string XSession::MissingTools() {
    std::string missing;
    for (const char* tool : {"Xvfb", "xdotool"})
        if (FindOnPath(tool).empty()) missing += std::string(missing.empty() ? "" : ", ") + tool;
    return missing.empty() ? "" : missing + " not installed (tools/install-deps installs them)";
}

XSession::XSession() {
    char dir[] = "/tmp/gridora-x-XXXXXX";
    if (!::mkdtemp(dir)) return;
    fbDir_ = dir;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return;
    const std::string xvfb = FindOnPath("Xvfb");
    const std::vector<std::string> args{"-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                                        std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24",
                                        "-fbdir", fbDir_, "-nolisten", "tcp", "-noreset", "-nocursor"};
    const int log = ::open((fbDir_ + "/xvfb.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    server_ = Spawn(xvfb, args, Environment(":0"), {}, log);
    if (log >= 0) ::close(log);
    ::close(pipeFds[1]);
    std::string number;
    char c;
    while (::read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(pipeFds[0]);
    if (number.empty()) {
        Kill(server_);
        server_ = -1;
        return;
    }
    display_ = ":" + number;
}

XSession::~XSession() {
    if (server_ > 0) Kill(server_);
    std::error_code ignored;
    if (!fbDir_.empty()) std::filesystem::remove_all(fbDir_, ignored);
}

pid_t XSession::Start(const Launch& launch) const {
    const int fd = launch.log.empty() ? -1 : ::open(launch.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const pid_t pid = Spawn(launch.program, launch.args, Environment(display_, launch.env), launch.cwd, fd, launch.user);
    if (fd >= 0) ::close(fd);
    return pid;
}

std::optional<int> XSession::Wait(pid_t pid, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    do {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (r < 0) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Clock::now() < end);
    return std::nullopt;
}

void XSession::Kill(pid_t pid) {
    if (pid <= 0) return;
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    int status;
    ::waitpid(pid, &status, 0);
}

RunResult XSession::Run(const std::string& program, const std::vector<std::string>& args,
                        std::chrono::milliseconds timeout) const {
    char path[] = "/tmp/gridora-run-XXXXXX";
    const int fd = ::mkstemp(path);
    RunResult result;
    const std::string resolved = program.find('/') == std::string::npos ? FindOnPath(program) : program;
    const pid_t pid = Spawn(resolved, args, Environment(display_), {}, fd);
    const auto code = Wait(pid, timeout);
    if (!code) Kill(pid);
    result.status = code.value_or(-1);
    std::ifstream in(path, std::ios::binary);
    result.output.assign(std::istreambuf_iterator<char>(in), {});
    ::close(fd);
    ::unlink(path);
    return result;
}

std::vector<std::string> XSession::FindWindows(const std::string& titleRegex, std::chrono::milliseconds timeout) const {
    const auto end = Clock::now() + timeout;
    do {
        const RunResult r = Run("xdotool", {"search", "--onlyvisible", "--name", titleRegex});
        std::vector<std::string> ids;
        std::stringstream lines(r.output);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) ids.push_back(line);
        if (!ids.empty()) return ids;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (Clock::now() < end);
    return {};
}

std::optional<Rect> XSession::Geometry(const std::string& window) const {
    const RunResult r = Run("xdotool", {"getwindowgeometry", "--shell", window});
    Rect rect;
    int found = 0;
    std::stringstream lines(r.output);
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const int value = std::atoi(line.c_str() + eq + 1);
        if (key == "X") rect.x = value, ++found;
        if (key == "Y") rect.y = value, ++found;
        if (key == "WIDTH") rect.width = value, ++found;
        if (key == "HEIGHT") rect.height = value, ++found;
    }
    if (found != 4) return std::nullopt;
    return rect;
}

std::string XSession::Title(const std::string& window) const {
    std::string title = Run("xdotool", {"getwindowname", window}).output;
    while (!title.empty() && (title.back() == '\n' || title.back() == '\r')) title.pop_back();
    return title;
}

std::string XSession::FindWindow(const std::string& titleRegex, std::chrono::milliseconds timeout) const {
    const std::vector<std::string> ids = FindWindows(titleRegex, timeout);
    return ids.size() == 1 ? ids.front() : std::string();
}

bool XSession::WaitNoWindow(const std::string& titleRegex, std::chrono::milliseconds timeout) const {
    const auto end = Clock::now() + timeout;
    do {
        if (FindWindows(titleRegex, std::chrono::milliseconds(0)).empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (Clock::now() < end);
    return false;
}

bool XSession::WaitClosed(const std::string& window, std::chrono::milliseconds timeout) const {
    const auto end = Clock::now() + timeout;
    do {
        const std::vector<std::string> shown = FindWindows("", std::chrono::milliseconds(0));
        if (std::find(shown.begin(), shown.end(), window) == shown.end()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (Clock::now() < end);
    return false;
}

void XSession::MoveTo(Point p) const {
    // --sync waits for the pointer to move, which it does not when it is there already.
    if (pointer_ && pointer_->x == p.x && pointer_->y == p.y) return;
    pointer_ = p;
    Run("xdotool", {"mousemove", "--sync", std::to_string(p.x), std::to_string(p.y)});
}

void XSession::MoveAway() const { MoveTo({kScreenWidth - 1, kScreenHeight - 1}); }

void XSession::Click(Point p, int button) const {
    MoveTo(p);
    Run("xdotool", {"click", std::to_string(button)});
}

void XSession::Drag(const std::vector<Point>& path, int button) const {
    if (path.empty()) return;
    MoveTo(path.front());
    Run("xdotool", {"mousedown", std::to_string(button)});
    // In small steps, as a hand moves, so that every cell on the way sees the pointer.
    const int steps = 6;
    for (std::size_t i = 1; i < path.size(); ++i)
        for (int k = 1; k <= steps; ++k)
            MoveTo({path[i - 1].x + (path[i].x - path[i - 1].x) * k / steps,
                    path[i - 1].y + (path[i].y - path[i - 1].y) * k / steps});
    Run("xdotool", {"mouseup", std::to_string(button)});
}

// Without a window manager nobody hands the focus back when a box closes, so a test gives it.
void XSession::Focus(const std::string& window) const { Run("xdotool", {"windowfocus", "--sync", window}); }

void XSession::Key(const std::string& keys, const std::string& window) const {
    if (!window.empty()) Focus(window);
    std::vector<std::string> args{"key", "--clearmodifiers", "--delay", "40"};
    std::stringstream words(keys);
    for (std::string key; words >> key;) args.push_back(key);
    Run("xdotool", args);
}

void XSession::Type(const std::string& text, const std::string& window) const {
    if (!window.empty()) Focus(window);
    Run("xdotool", {"type", "--clearmodifiers", "--delay", "40", text});
}

void XSession::WindowMove(const std::string& window, Point topLeft) const {
    Run("xdotool", {"windowmove", "--sync", window, std::to_string(topLeft.x), std::to_string(topLeft.y)});
}

void XSession::WindowSize(const std::string& window, int width, int height) const {
    Run("xdotool", {"windowsize", "--sync", window, std::to_string(width), std::to_string(height)});
}

Screenshot XSession::Screen() const {
    std::ifstream in(fbDir_ + "/Xvfb_screen0", std::ios::binary | std::ios::ate);
    std::string data(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    Screenshot shot;
    if (data.size() < 100) return shot;
    const std::uint32_t headerSize = Big32(data, 0);
    const std::uint32_t width = Big32(data, 16), height = Big32(data, 20);
    const std::uint32_t byteOrder = Big32(data, 28), bitsPerPixel = Big32(data, 44);
    const std::uint32_t bytesPerLine = Big32(data, 48), colours = Big32(data, 76);
    const std::size_t start = headerSize + static_cast<std::size_t>(colours) * 12;
    if (bitsPerPixel != 32 || data.size() < start + static_cast<std::size_t>(bytesPerLine) * height) return shot;
    shot.width = static_cast<int>(width);
    shot.height = static_cast<int>(height);
    shot.pixels.resize(static_cast<std::size_t>(width) * height);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(data.data() + start + y * bytesPerLine + x * 4);
            const std::uint32_t v = byteOrder == 0 ? (p[2] << 16 | p[1] << 8 | p[0])   // LSB first
                                                   : (p[1] << 16 | p[2] << 8 | p[3]);  // MSB first
            shot.pixels[static_cast<std::size_t>(y) * width + x] = v;
        }
    return shot;
}

Screenshot XSession::SettledScreen(std::chrono::milliseconds timeout) const {
    const auto end = Clock::now() + timeout;
    Screenshot last = Screen();
    int stable = 0;
    while (Clock::now() < end && stable < 3) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Screenshot now = Screen();
        stable = now.pixels == last.pixels ? stable + 1 : 0;
        last = std::move(now);
    }
    return last;
}

Screenshot Screenshot::Crop(const Rect& area) const {
    Screenshot part;
    const int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
    const int x1 = std::min(area.x + area.width, width), y1 = std::min(area.y + area.height, height);
    if (x1 <= x0 || y1 <= y0) return part;
    part.width = x1 - x0;
    part.height = y1 - y0;
    for (int y = y0; y < y1; ++y)
        part.pixels.insert(part.pixels.end(), pixels.begin() + static_cast<long>(y) * width + x0,
                           pixels.begin() + static_cast<long>(y) * width + x1);
    return part;
}

bool Screenshot::WritePng(const std::string& path) const {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(pixels.size() * 4);
    for (const std::uint32_t p : pixels)
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                 static_cast<std::uint8_t>(p), 0xFF});
    return ::WritePng(path, rgba, width, height);
}

}  // namespace e2e

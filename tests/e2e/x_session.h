// End-to-end test helper: a private X server (Xvfb) whose screen a test reads as pixels, real X
// input through xdotool, and the programs started on it and waited for with a time limit.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Point {
    int x = 0, y = 0;
};

// The screen as 0xRRGGBB pixels, top row first.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(Point p) const { return At(p.x, p.y); }
    Screenshot Crop(const Rect& area) const;  // the part of area that lies on the screen
    bool WritePng(const std::string& path) const;  // for a person looking at a failure
};

// Output and status of a finished process.
struct RunResult {
    int status = -1;  // exit code, or -1 when it did not end in time or died of a signal
    std::string output;  // standard output and standard error together
};

// How a program is started on the session's display.
struct Launch {
    std::string program;
    std::vector<std::string> args;
    std::string cwd;
    std::string log;                // standard output and standard error go here
    std::vector<std::string> env;   // "NAME=value", replacing the test's own
    std::optional<uid_t> user;      // run as this user and group id (needs root)
};

class XSession {
public:
    // Why no session can start here (no Xvfb or xdotool), or empty when one can.
    static std::string MissingTools();

    static constexpr int kScreenWidth = 1280, kScreenHeight = 1024;

    XSession();  // starts Xvfb on a free display; Ok() tells whether it runs
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool Ok() const { return server_ > 0; }
    const std::string& Display() const { return display_; }

    pid_t Start(const Launch& launch) const;
    // Waits for pid to end; its exit code, or nullopt when it is still running after timeout.
    static std::optional<int> Wait(pid_t pid, std::chrono::milliseconds timeout);
    static void Kill(pid_t pid);
    // Runs a command to its end (at most timeout), with this display.
    RunResult Run(const std::string& program, const std::vector<std::string>& args,
                  std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

    // Visible top-level windows whose title matches the regular expression; waits up to timeout
    // for at least one.
    std::vector<std::string> FindWindows(const std::string& titleRegex,
                                         std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
    // The one such window, or empty when there is none or more than one.
    std::string FindWindow(const std::string& titleRegex,
                           std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
    // Waits until no visible window's title matches; false when one still does after timeout.
    bool WaitNoWindow(const std::string& titleRegex, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Waits until window is no longer shown; false when it still is after timeout.
    bool WaitClosed(const std::string& window, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    std::optional<Rect> Geometry(const std::string& window) const;
    std::string Title(const std::string& window) const;

    // Real X input. Keys and text go to the window that has the focus, or first give it to window.
    void Click(Point p, int button = 1) const;
    void Drag(const std::vector<Point>& path, int button = 1) const;  // pressed at the first point
    void MoveTo(Point p) const;
    void MoveAway() const;  // off every window, so that no hover outline is drawn
    void Focus(const std::string& window) const;
    void Key(const std::string& keys, const std::string& window = {}) const;  // "ctrl+s Return"
    void Type(const std::string& text, const std::string& window = {}) const;
    void WindowMove(const std::string& window, Point topLeft) const;
    void WindowSize(const std::string& window, int width, int height) const;

    Screenshot Screen() const;
    // Waits until the screen has not changed for a moment (the program is idle).
    Screenshot SettledScreen(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    pid_t server_ = -1;
    std::string display_;
    std::string fbDir_;
    mutable std::optional<Point> pointer_;  // where MoveTo left it
};

// The first file named name on PATH, or empty.
std::string FindOnPath(const std::string& name);

}  // namespace e2e

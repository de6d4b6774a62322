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

// The screen as 0xRRGGBB pixels, top row first.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool WritePng(const std::string& path) const;  // for a person looking at a failure
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Output and status of a finished process.
struct RunResult {
    int status = -1;  // exit code, or -1 when it did not end in time or died of a signal
    std::string output;  // standard output and standard error together
};

class XSession {
public:
    // Why no session can start here (no Xvfb or xdotool), or empty when one can.
    static std::string MissingTools();

    XSession();  // starts Xvfb on a free display; Ok() tells whether it runs
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool Ok() const { return server_ > 0; }
    const std::string& Display() const { return display_; }

    // Starts program with args on this display, in directory cwd; output goes to log.
    pid_t Start(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                const std::string& log);
    // Waits for pid to end; its exit code, or nullopt when it is still running after timeout.
    static std::optional<int> Wait(pid_t pid, std::chrono::milliseconds timeout);
    static void Kill(pid_t pid);
    // Runs a command to its end (at most timeout), with this display.
    RunResult Run(const std::string& program, const std::vector<std::string>& args,
                  std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

    // Top-level windows whose title matches the regular expression; waits up to timeout.
    std::vector<std::string> FindWindows(const std::string& titleRegex,
                                         std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
    std::optional<Rect> Geometry(const std::string& window) const;
    std::string Title(const std::string& window) const;

    // Real X input.
    void Click(int x, int y, int button = 1) const;
    void Drag(int x0, int y0, int x1, int y1, int button = 1) const;
    void MoveTo(int x, int y) const;
    void Key(const std::string& keys, const std::string& window = {}) const;  // "ctrl+s", "Return"
    void Type(const std::string& text) const;

    Screenshot Screen() const;
    // Waits until the screen has not changed for a moment (the program is idle).
    Screenshot SettledScreen(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    pid_t server_ = -1;
    std::string display_;
    std::string fbDir_;
};

// The first file named name on PATH, or empty.
std::string FindOnPath(const std::string& name);

}  // namespace e2e

// Test support: runs gdrconv as its own process, with its standard output on a pipe.
#include "tests/conv/gdrconv_runner.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TScratchDir::TScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "gdrconv-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
}

TScratchDir::~TScratchDir() {
    // Tests take write permission away; give it back so that everything can go.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(path, ignored))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path, ignored);
}

namespace {

// Forks gdrconv in cwd with its standard output on outFd and the limits given.
pid_t Spawn(const std::string& cwd, const std::vector<std::string>& args, int outFd,
            std::size_t memoryLimit, std::size_t fileSizeLimit) {
    std::vector<char*> argv;
    std::string program = GDRCONV_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(outFd, STDOUT_FILENO);
        const rlimit memory{memoryLimit, memoryLimit};
        if (memoryLimit != 0 && setrlimit(RLIMIT_AS, &memory) != 0) _exit(126);
        const rlimit fileSize{fileSizeLimit, fileSizeLimit};
        if (fileSizeLimit != 0 && setrlimit(RLIMIT_FSIZE, &fileSize) != 0) _exit(126);
        if (chdir(cwd.c_str()) == 0) execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

}  // namespace

TRunResult RunGdrconv(const std::string& cwd, const std::vector<std::string>& args,
                      std::size_t memoryLimit, std::size_t fileSizeLimit) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = Spawn(cwd, args, out[1], memoryLimit, fileSizeLimit);
    close(out[1]);
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = read(out[0], chunk, sizeof chunk)) > 0;) text.append(chunk, got);
    close(out[0]);
    int wstatus = 0;
    waitpid(child, &wstatus, 0);

    TRunResult result;
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    std::size_t cut = text.find('\n');
    if (cut != std::string::npos) cut = text.find('\n', cut + 1);
    cut = cut == std::string::npos ? text.size() : cut + 1;
    result.banner = text.substr(0, cut);
    result.report = text.substr(cut);
    return result;
}

pid_t StartGdrconv(const std::string& cwd, const std::vector<std::string>& args) {
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull < 0) throw std::runtime_error("no /dev/null");
    const pid_t child = Spawn(cwd, args, devNull, 0, 0);
    close(devNull);
    return child;
}

std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::string Bytes(std::initializer_list<int> bytes) {
    std::string text;
    for (int byte : bytes) text.push_back(static_cast<char>(byte));
    return text;
}

std::string Ejp(std::initializer_list<int> bytes) { return "EJP0" + Bytes(bytes); }

std::string PuzzleText(int rows, int cols, int fixedRows, int fixedCols,
                       const std::vector<std::string>& gridRows) {
    std::ostringstream text;
    text << "[Main]\r\ncwType=0\r\nrows=" << rows << "\r\ncols=" << cols
         << "\r\nfixedRows=" << fixedRows << "\r\nfixedCols=" << fixedCols
         << "\r\nisSolved=0\r\n"
         << "[Colour]\r\nColours=3\r\nColour0=15\r\nColour1=0\r\nColour2=7\r\n";
    if (!gridRows.empty()) text << "[Grid]\r\n";
    for (std::size_t r = 0; r < gridRows.size(); ++r)
        text << "Row" << r << "=" << gridRows[r] << "\r\n";
    return text.str();
}

bool HasShape(const std::string& text, const std::string& shape) {
    const auto digit = [&](std::size_t at) {
        return at < text.size() && text[at] >= '0' && text[at] <= '9';
    };
    std::size_t at = 0;
    for (const char want : shape) {
        switch (want) {
            case '#':
                if (!digit(at)) return false;
                ++at;
                break;
            case '~':
                if (!digit(at) && !(at < text.size() && text[at] == ' ')) return false;
                ++at;
                break;
            case '@':
                if (at >= text.size() || !std::isalpha(static_cast<unsigned char>(text[at])))
                    return false;
                ++at;
                break;
            case '+':
                if (at < text.size() && text[at] == '-') ++at;
                if (!digit(at)) return false;
                while (digit(at)) ++at;
                break;
            default:
                if (at >= text.size() || text[at] != want) return false;
                ++at;
        }
    }
    return at == text.size();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    if (!file) throw std::runtime_error("cannot write " + path);
}

std::optional<std::string> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

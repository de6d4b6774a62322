// Tests of gridora_rescomp, the build step that refuses broken program resources.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

// Runs the compiler on input and output with its standard error going to errorsPath;
// gives its exit status.
int RunCompiler(const std::string& input, const std::string& output,
                const std::string& errorsPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::string program = RESCOMP;
    char* argv[] = {program.data(), const_cast<char*>(input.c_str()),
                    const_cast<char*>(output.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

TEST(ResourceCompiler, FailsOnABrokenFileNamingItsLine) {
    TempDir dir;
    const std::string input = dir.Write("bad.rc", "STRINGTABLE\n 1 \"a\"\n 2 \"b\nEND\n");
    const std::string output = dir.Path("bad.cpp");
    EXPECT_EQ(RunCompiler(input, output, dir.Path("errors")), 1);
    EXPECT_EQ(TempDir::Read(dir.Path("errors")), input + ":3: error: unterminated string\n");
}

TEST(ResourceCompiler, WritesRegistrationCodeForAGoodFile) {
    TempDir dir;
    const std::string input = dir.Write("good.rc", "STRINGTABLE\n 102 \"\\\"?\\\\\"\nEND\n");
    const std::string output = dir.Path("good.cpp");
    ASSERT_EQ(RunCompiler(input, output, dir.Path("errors")), 0)
        << TempDir::Read(dir.Path("errors"));
    const std::string code = TempDir::Read(output);
    EXPECT_NE(code.find("pm::res::RegisterProgramResources"), std::string::npos);
    // Quotes, backslashes and question marks are escaped, never copied into the literal.
    EXPECT_NE(code.find("\\042\\077\\134\\134\\042"), std::string::npos) << code;
}

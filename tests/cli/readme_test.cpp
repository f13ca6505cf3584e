// The README as printed: every command of its console blocks runs, and what
// it prints is what the README shows (a `cat FILE` with its text makes the
// file the later commands read).
#include <gtest/gtest.h>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int Shell(const std::string& command, const std::string& status);

namespace {

struct Step {
    int line = 0;  // of the README
    std::string command, shown;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The commands ("$ " lines) of every ```console block, each with the lines
// after it up to the next command or the block's end.
std::vector<Step> ConsoleSteps(const std::string& readme) {
    std::vector<Step> steps;
    std::istringstream in(readme);
    bool console = false;
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (line.rfind("```", 0) == 0) {
            console = !console && line == "```console";
        } else if (console && line.rfind("$ ", 0) == 0) {
            steps.push_back({n, line.substr(2), ""});
        } else if (console && !steps.empty()) {
            steps.back().shown += line + "\n";
        }
    }
    return steps;
}

TEST(Readme, EveryConsoleCommandPrintsWhatTheReadmeShows) {
    const std::vector<Step> steps = ConsoleSteps(Slurp(VELMORA_README));
    ASSERT_GE(steps.size(), 5u) << "no console blocks found in " VELMORA_README;
#ifdef _WIN32
    const int pid = _getpid();
#else
    const int pid = getpid();
#endif
    const std::string dir = std::string(VELMORA_SCRATCH) + "/" + std::to_string(pid) + "-readme";
    ASSERT_EQ(Shell("rm -rf '" + dir + "' && mkdir -p '" + dir + "'", dir + ".status"), 0);
    for (const Step& s : steps) {
        SCOPED_TRACE("README.md:" + std::to_string(s.line) + ": $ " + s.command);
        if (s.command.rfind("cat ", 0) == 0 && s.command.find_first_of("|>;&") == std::string::npos) {
            std::ofstream(dir + "/" + s.command.substr(4), std::ios::binary) << s.shown;
            continue;
        }
        const std::string out = dir + "/.out", err = dir + "/.err";
        const int status = Shell("cd '" + dir + "' && velmora() { '" VELMORA_PROGRAM "' \"$@\"; } && { " + s.command +
                                     "; } >'" + out + "' 2>'" + err + "'",
                                 dir + "/.status");
        // Findings of lint are its exit status 1; anything more is a failure.
        EXPECT_TRUE(status == 0 || status == 1) << "exit status " << status;
        EXPECT_EQ(Slurp(err), "");
        EXPECT_EQ(Slurp(out), s.shown);
    }
}

}  // namespace

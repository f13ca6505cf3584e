// How the program's tests run a shell command line. Apart from the test
// itself: the Win32 header declares a GetVersion of its own.
#include <string>

#ifdef _WIN32
#include <cstdio>
#include <fstream>
#include <windows.h>
#else
#include <cstdlib>
#include <sys/wait.h>
#endif

namespace {

#ifdef _WIN32
// One argument of a Windows command line, quoted so that it parses back as
// it stands: backslashes are literal except before a quote.
std::string Quoted(const std::string& arg) {
    std::string q = "\"";
    size_t slashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++slashes;
            continue;
        }
        q.append(c == '"' ? 2 * slashes + 1 : slashes, '\\');
        slashes = 0;
        q += c;
    }
    q.append(2 * slashes, '\\');
    return q + '"';
}
#endif

}  // namespace

int Shell(const std::string& command, const std::string& status) {
#ifdef _WIN32
    // A Windows build's tests run under wine, which starts a Unix program
    // such as /bin/sh directly but neither waits for it nor hands its exit
    // status back: the shell writes the status to a file, renamed into place
    // when complete, and this waits for the file.
    std::remove(status.c_str());  // a process of an earlier run may have had this one's id
    std::string line = "/bin/sh -c " + Quoted(command + "\necho $? >'" + status + ".part' && mv '" + status +
                                              ".part' '" + status + "'");
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA("/bin/sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    for (int waited = 0; waited < 300000; waited += 10) {
        std::ifstream in(status);
        int code = -1;
        if (in >> code) return code;
        Sleep(10);
    }
    return -1;
#else
    (void)status;
    const int code = std::system(command.c_str());
    return WIFEXITED(code) ? WEXITSTATUS(code) : -1;
#endif
}

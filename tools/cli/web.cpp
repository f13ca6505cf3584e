// velmora web: where the inspector page is, found from where the program
// itself lies (the page is installed relative to it), or the page opened in
// the desktop's browser.
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <sys/stat.h>

// Windows and WebAssembly start no other program.
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#define VELMORA_SPAWN 1
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
// POSIX declares environ in no header (glibc's unistd.h does, for _GNU_SOURCE).
// NOLINTNEXTLINE(readability-redundant-declaration)
extern char** environ;
#endif

#ifdef _WIN32
// From <windows.h>, which cannot be included beside velmora.h (GetVersion).
extern "C" __declspec(dllimport) unsigned long __stdcall GetModuleFileNameA(void* module, char* name,
                                                                            unsigned long size);
#endif

#include "cli.h"

// The page's path from the program's folder (CMake makes it of the two
// install destinations).
#ifndef VELMORA_WEB_PAGE
#define VELMORA_WEB_PAGE "../share/velmora/web/index.html"
#endif

namespace velmora::cli {

namespace {

// The folder of the running program, with its separator; "" when the
// system does not say.
std::string ProgramFolder() {
    std::string path;
#if defined(_WIN32)
    char name[4096];
    const unsigned long n = GetModuleFileNameA(nullptr, name, sizeof name);
    if (n > 0 && n < sizeof name) path.assign(name, n);
    const size_t end = path.find_last_of("\\/");
#elif defined(__linux__)
    char name[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", name, sizeof name);
    if (n > 0 && size_t(n) < sizeof name) path.assign(name, size_t(n));
    const size_t end = path.rfind('/');
#else
    const size_t end = std::string::npos;
#endif
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

// `folder` (absolute, as the system gives it) joined with `relative`, each
// ".." taking the folder before it: the path a user would type.
std::string Join(std::string folder, const std::string& relative) {
#ifdef _WIN32
    const char separator = '\\';
#else
    const char separator = '/';
#endif
    size_t at = 0;
    while (at < relative.size()) {
        size_t end = relative.find('/', at);
        if (end == std::string::npos) end = relative.size();
        const std::string part = relative.substr(at, end - at);
        at = end + 1;
        if (part == "..") {
            const size_t cut = folder.find_last_of("\\/", folder.size() - 2);
            if (cut != std::string::npos) folder.erase(cut + 1);
        } else if (!part.empty() && part != ".") {
            folder += part;
            if (at <= relative.size()) folder += separator;
        }
    }
    return folder;
}

}  // namespace

int Web(bool open) {
    const std::string folder = ProgramFolder();
    if (folder.empty()) {
        Diagnostic("cannot tell where the program lies, so not where the page is");
        return kExitRefused;
    }
    std::string page = Join(folder, VELMORA_WEB_PAGE);
    struct stat st {};
    if (stat(page.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
#ifdef _WIN32
        Diagnostic("the page is not beside the program (no " + page + "): unpack the whole ZIP");
#else
        Diagnostic("the page is not installed (no " + page + "): install the package velmora-web");
#endif
        return kExitRefused;
    }
    fputs(page.c_str(), stdout);
    fputc('\n', stdout);
    const int status = FinishStdout(kExitOk);
    if (!open || status != kExitOk) return status;
#ifndef VELMORA_SPAWN
    Diagnostic("--open needs xdg-open; open the page in a browser");
    return kExitRefused;
#else
    // The browser is the desktop's choice; the page needs no server.
    char program[] = "xdg-open";
    char* argv[] = {program, page.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    int child = 0;
    if (failed || waitpid(pid, &child, 0) < 0) {
        Diagnostic(std::string("cannot run xdg-open: ") + strerror(failed ? failed : errno));
        return kExitRefused;
    }
    if (!WIFEXITED(child) || WEXITSTATUS(child) != 0) {
        Diagnostic("xdg-open did not open the page; open it in a browser");
        return kExitRefused;
    }
    return kExitOk;
#endif
}

}  // namespace velmora::cli

// velmora web: where the inspector page of the velmora-web package is, or
// the page opened in the desktop's browser.
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

// Windows and WebAssembly start no other program.
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#define VELMORA_SPAWN 1
#include <spawn.h>
#include <sys/wait.h>
// POSIX declares environ in no header (glibc's unistd.h does, for _GNU_SOURCE).
// NOLINTNEXTLINE(readability-redundant-declaration)
extern char** environ;
#endif

#include "cli.h"

#ifndef VELMORA_WEB_PAGE
#define VELMORA_WEB_PAGE "/usr/share/velmora/web/index.html"
#endif

namespace velmora::cli {

int Web(bool open) {
    const char* page = VELMORA_WEB_PAGE;
    struct stat st {};
    if (stat(page, &st) != 0 || !S_ISREG(st.st_mode)) {
        Diagnostic(std::string("the page is not installed (no ") + page + "): install the package velmora-web");
        return kExitRefused;
    }
    fputs(page, stdout);
    fputc('\n', stdout);
    const int status = FinishStdout(kExitOk);
    if (!open || status != kExitOk) return status;
#ifndef VELMORA_SPAWN
    Diagnostic("--open needs xdg-open; open the page in a browser");
    return kExitRefused;
#else
    // The browser is the desktop's choice; the page needs no server.
    char program[] = "xdg-open";
    char* argv[] = {program, const_cast<char*>(page), nullptr};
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

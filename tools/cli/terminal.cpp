// Whether a standard stream is a terminal. Apart from the rest of the
// program: the Win32 header declares a GetVersion of its own.
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace velmora::cli {

bool IsTerminal(FILE* stream);  // declared in cli.h, which this file cannot include

bool IsTerminal(FILE* stream) {
#ifdef _WIN32
    // _isatty is true of every character device, the null device included;
    // a console is what has a console mode.
    DWORD mode = 0;
    return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))), &mode) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

}  // namespace velmora::cli

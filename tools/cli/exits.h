// The exit statuses each subcommand can give, with their meaning: the help
// texts are made from this table, and the program's tests check them
// against it.
#pragma once

#include <string>
#include <string_view>

namespace velmora::cli {

struct ExitMeaning {
    int status;
    std::string_view meaning;
};

struct CommandExits {
    std::string_view command;  // "" for the program as a whole
    ExitMeaning exits[6];      // up to the first with an empty meaning
};

inline constexpr std::string_view kPipeMeaning =
    "the reader of standard output went away (the program ends by SIGPIPE, quietly, as cat and grep do)";
inline constexpr std::string_view kUsageMeaning = "usage error";

// clang-format off
inline constexpr CommandExits kCommandExits[] = {
    {"", {{0, "success"}, {1, "lint found something, or push or badtokens changed or left out a value"},
          {2, "a document was refused, an input could not be read whole or output failed (2 wins over 1)"},
          {64, kUsageMeaning}, {141, kPipeMeaning}}},
    {"decode", {{0, "success"}, {2, "a document was refused, an input could not be read whole or output failed"},
                {64, kUsageMeaning}, {141, kPipeMeaning}}},
    {"encode", {{0, "success"}, {2, "a message was refused, an input could not be read or output failed"},
                {64, kUsageMeaning}, {141, kPipeMeaning}}},
    {"lint", {{0, "nothing was found"}, {1, "something was found"},
              {2, "a document was refused, an input could not be read whole or output failed (2 wins over 1)"},
              {64, kUsageMeaning}, {141, kPipeMeaning}}},
    {"stats", {{0, "success (refused documents are counted, not failed)"},
               {2, "an input could not be read whole or output failed"},
               {64, kUsageMeaning}, {141, kPipeMeaning}}},
    {"list", {{0, "success"}, {2, "output failed or memory ran out"}, {64, kUsageMeaning}, {141, kPipeMeaning}}},
    {"push", {{0, "success"}, {1, "a value of the message was changed or left out (said on standard error)"},
              {2, "the payload could not be built or output failed"}, {64, kUsageMeaning}, {141, kPipeMeaning}}},
    {"badtokens", {{0, "success"}, {1, "an entry that is not a text was left out (said on standard error)"},
                   {2, "a reply was refused, an input could not be read whole or output failed (2 wins over 1)"},
                   {64, kUsageMeaning}, {141, kPipeMeaning}}},
    {"web", {{0, "success"}, {2, "the page is not installed, it could not be opened or output failed"},
             {64, kUsageMeaning}, {141, kPipeMeaning}}},
    {"help", {{0, "success"}, {2, "output failed"}, {64, kUsageMeaning}, {141, kPipeMeaning}}},
};
// clang-format on

// "Exit status: 0 success; 2 ...; 64 usage error." for one entry of the table.
inline std::string ExitText(const CommandExits& c) {
    std::string s = "Exit status:";
    for (const ExitMeaning& e : c.exits) {
        if (e.meaning.empty()) break;
        s += (s.back() == ':' ? " " : "; ") + std::to_string(e.status) + " ";
        s += e.meaning;
    }
    return s + ".";
}

}  // namespace velmora::cli

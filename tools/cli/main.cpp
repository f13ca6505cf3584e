// velmora: looks inside the messages of the protocol from the command line.
// The arguments are parsed by CLI11; each subcommand lives in its own file.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstring>
#include <new>
#include <sstream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli.h"
#include "exits.h"
#include "velmora.h"

#ifndef VELMORA_PACKAGE_VERSION
// Used when the build does not define the version. A definition has to be a string, because
// VersionText appends it to one.
#define VELMORA_PACKAGE_VERSION "unknown"
#endif

namespace {

using namespace velmora::cli;

// A 32-bit version as the four decimal values of its bytes, high byte first.
std::string Dotted(uint32_t v) {
    return std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 0xFF) + "." + std::to_string((v >> 8) & 0xFF) +
           "." + std::to_string(v & 0xFF);
}

// The file the shared library is on this platform, which the program does not load.
#ifdef _WIN32
constexpr const char* LibraryFile = "velmora.dll";
#else
constexpr const char* LibraryFile = "libvelmora.so";
#endif

std::string VersionText() {
    uint32_t version = 0, revision = 0;
    GetVersion(&version, &revision);
    return std::string("velmora ") + VELMORA_PACKAGE_VERSION +
           " (the release of the program and its packages)\n"
           "converter: built in (the library's code is linked into the program; it loads no " +
           LibraryFile + ")\n" + "library version " + Dotted(version) + ", revision " + Dotted(revision) +
           " (the two numbers GetVersion gives, one byte each from the most significant; the messages' "
           "protocol Version is " +
           std::to_string(ProtocolVersion) + ")";
}

// The candidate nearest to `word` by edits (a letter added, dropped,
// changed, or two swapped), or "" when none is near enough to be meant.
std::string Nearest(const std::string& word, const std::vector<std::string>& candidates) {
    std::string best;
    size_t bestDistance = 3;  // at most two edits, and fewer than half the word
    for (const std::string& c : candidates) {
        std::vector<std::vector<size_t>> d(word.size() + 1, std::vector<size_t>(c.size() + 1));
        for (size_t i = 0; i <= word.size(); ++i) d[i][0] = i;
        for (size_t j = 0; j <= c.size(); ++j) d[0][j] = j;
        for (size_t i = 1; i <= word.size(); ++i) {
            for (size_t j = 1; j <= c.size(); ++j) {
                d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (word[i - 1] != c[j - 1])});
                if (i > 1 && j > 1 && word[i - 1] == c[j - 2] && word[i - 2] == c[j - 1]) {
                    d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
                }
            }
        }
        const size_t distance = d[word.size()][c.size()];
        if (distance < bestDistance && 2 * distance < c.size()) {
            best = c;
            bestDistance = distance;
        }
    }
    return best;
}

std::string DidYouMean(const std::string& word, const std::vector<std::string>& candidates) {
    const std::string near = Nearest(word, candidates);
    return near.empty() ? std::string() : "; did you mean '" + near + "'?";
}

std::vector<std::string> SubcommandNames(CLI::App& app) {
    std::vector<std::string> names;
    for (const CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) names.push_back(sub->get_name());
    return names;
}

// The first option word of the command line that `command` does not know,
// with the nearest it knows; "" when every option is known.
std::string UnknownOption(const CLI::App& command, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        if (word == "--") break;
        if (word.size() < 2 || word[0] != '-') continue;
        if (const size_t value = word.find('='); value != std::string::npos) word.resize(value);
        if (command.get_option_no_throw(word) ||
            command.get_option_no_throw(word.substr(word.find_first_not_of('-')))) {
            continue;
        }
        std::vector<std::string> known;
        for (const CLI::Option* o : command.get_options()) {
            for (const std::string& name : o->get_lnames()) known.push_back("--" + name);
        }
        return "'" + word + "' is not an option" + DidYouMean(word, known);
    }
    return "";
}

// The exit statuses a subcommand's help lists: its own, from the table.
std::string Statuses(std::string_view command) {
    // The name must match the table entry exactly. A subcommand without an entry still gets the
    // pointer to the manual page, but no list of statuses.
    for (const CommandExits& c : kCommandExits) {
        if (c.command == command) return ExitText(c) + "\nSee velmora(1).\n";
    }
    return "See velmora(1).\n";
}

// A list option: one word a time (so that the files after it stay files),
// repeated or comma-separated.
void AddList(CLI::App* cmd, const char* name, std::vector<std::string>& into, const char* what) {
    // With "--cmd 0x1003 a.json" the option takes one word and a.json stays a FILE; "--cmd
    // 1003,1004" adds two entries. CLI11 keeps a reference to the vector, so it must outlive the
    // parse.
    cmd->add_option(name, into, what)->allow_extra_args(false)->delimiter(',');
}

void AddFilters(CLI::App* cmd, FilterOptions& f) {
    AddList(cmd, "--cmd", f.cmds,
            "only these commands (0x1003, 1003, 4099 or a member name; comma-separated or repeated)");
    AddList(cmd, "--type", f.types, "only these message types (request, response, notification or 0, 1, 2)");
    AddList(cmd, "--seq", f.seqs, "only these SeqNo values");
}

int Run(int argc, char** argv) {
    CLI::App app{"Decodes, encodes, lints and lists the JSON messages of the device protocol.", "velmora"};
    // Options are "--name" everywhere: on Windows CLI11 would also take an
    // argument such as "/captures/a.json" for an option "/captures".
    app.allow_windows_style_options(false);
    app.set_version_flag("--version", VersionText());
    app.require_subcommand(1);
    app.footer(ExitText(kCommandExits[0]) +
               "\n'velmora help SUBCOMMAND' or 'velmora SUBCOMMAND --help' shows one subcommand.\nSee velmora(1).\n");

    DecodeOptions decode;
    CLI::App* decodeCmd = app.add_subcommand("decode", "JSON documents -> decoded blocks, field by field");
    decodeCmd->add_option("FILE", decode.files,
                          "inputs: one document per line, or one document over many lines; "
                          "- or none is standard input");
    decodeCmd
        ->add_option("--format", decode.format,
                     "text (named fields), json (one JSON document per message), hex (annotated dump), "
                     "hex-plain (the hex that encode --hex reads) or raw (the blocks; framed when more than one); "
                     "hex-plain and raw carry every byte, the Pwd included")
        ->check(CLI::IsMember({"text", "json", "hex", "hex-plain", "raw"}));
    decodeCmd->add_flag("--show-secrets", decode.showSecrets,
                        "show Pwd as it is instead of *** in text, json and hex (hex-plain and raw always do)");
    AddFilters(decodeCmd, decode.filter);
    decodeCmd->footer(Statuses("decode"));

    EncodeOptions encode;
    CLI::App* encodeCmd = app.add_subcommand("encode", "binary messages (header + parameter bytes) -> JSON text");
    encodeCmd->add_option("FILE", encode.files,
                          "inputs: one message, or a framed stream of several; - or none is standard input");
    encodeCmd->add_flag(
        "--hex", encode.hex,
        "the inputs are text, one message per paragraph (# starts a comment): hex (white space ignored), "
        "a hex dump (xxd, tcpdump -X, tshark -x) or Base64");
    encodeCmd->add_flag("--pretty", encode.pretty, "indent the JSON text by two spaces a level");
    encodeCmd->footer(Statuses("encode"));

    LintOptions lint;
    CLI::App* lintCmd = app.add_subcommand(
        "lint", "report what reading a document ignored, changed, cut or found absent (exit 1 when anything)");
    lintCmd->add_option("FILE", lint.files, "inputs as for decode");
    lintCmd->add_flag("--show-secrets", lint.showSecrets, "print Pwd values as they are instead of ***");
    AddFilters(lintCmd, lint.filter);
    lintCmd->footer(Statuses("lint"));

    StatsOptions stats;
    CLI::App* statsCmd = app.add_subcommand(
        "stats", "a summary of a capture: messages per command and type, refusals, requests and their responses");
    statsCmd->add_option("FILE", stats.files, "inputs as for decode");
    statsCmd->add_option("--format", stats.format, "text or json")->check(CLI::IsMember({"text", "json"}));
    statsCmd->add_flag("--binary", stats.binary, "the inputs are binary messages, as encode reads them");
    statsCmd->add_flag("--hex", stats.hex, "the inputs are hex text, as encode --hex reads it");
    statsCmd->add_flag("--all", stats.all,
                       "list every unanswered request and response without a request (text lists the first 10)");
    statsCmd->footer(Statuses("stats"));

    ListOptions list;
    CLI::App* listCmd = app.add_subcommand("list", "the command codes, or the cells and layouts of some commands");
    listCmd->add_option(
        "COMMAND", list.commands,
        "command codes: 0x1003 or 1003 (hexadecimal), or 4099 (decimal, as \"Cmd\" holds it); "
        "or names: every command whose member, struct, key, table or purpose holds the word (RealPlayReq)");
    // For the shell's completion, not for people: hidden from the help.
    listCmd->add_flag("--names", list.names, "the codes and names COMMAND takes, one a line")->group("");
    listCmd->add_option("--format", list.format, "text, markdown (the message reference) or json")
        ->check(CLI::IsMember({"text", "markdown", "json"}));
    listCmd->footer(Statuses("list"));

    std::string tokens, message;
    CLI::App* pushCmd = app.add_subcommand("push", "the push-alarm payload of AlarmRequestSerialize");
    pushCmd->add_option("--tokens", tokens, "device tokens separated by &&")->required();
    pushCmd->add_option("--message", message, "key=value segments separated by &&")->required();
    pushCmd->footer(Statuses("push"));

    std::vector<std::string> replies;
    CLI::App* badCmd = app.add_subcommand(
        "badtokens", "the bad tokens of push-service replies, joined by &&: line N of the output is reply N");
    badCmd->add_option("FILE", replies, "replies as for decode; - or none is standard input");
    badCmd->footer(Statuses("badtokens"));

    bool openPage = false;
    CLI::App* webCmd = app.add_subcommand("web", "the path of the inspector page for a browser (package velmora-web)");
    webCmd->add_flag("--open", openPage, "open the page with xdg-open");
    webCmd->footer(Statuses("web"));

    std::string helpOf;
    CLI::App* helpCmd = app.add_subcommand("help", "the help of one subcommand, or of the program");
    helpCmd->add_option("SUBCOMMAND", helpOf, "a subcommand");
    helpCmd->footer(Statuses("help"));

    // The subcommand named on the command line, for the prefix of its
    // diagnostics and for usage errors; an unknown one is named as such.
    const char* named = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') continue;
        for (const CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) {
            if (sub->get_name() == argv[i]) named = argv[i];
        }
        if (!named) {
            fprintf(stderr, "velmora: '%s' is not a subcommand%s\nRun 'velmora --help' for the list.\n", argv[i],
                    DidYouMean(argv[i], SubcommandNames(app)).c_str());
            return kExitUsage;
        }
        break;
    }
    if (named) SetCommand(named);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        // --help, --version: written by one call, so that a failed write
        // keeps its errno for the report.
        std::ostringstream text;
        const int status = app.exit(e, text);
        fputs(text.str().c_str(), stdout);
        return FinishStdout(status);
    } catch (const CLI::ParseError& e) {
        // An unknown option is the first thing to mend: named with the
        // nearest one known.
        std::string why = UnknownOption(named ? *app.get_subcommand(named) : app, argc, argv);
        if (why.empty()) why = e.what();
        if (named) {
            fprintf(stderr, "velmora: %s: %s\nRun 'velmora %s --help' for more information.\n", named, why.c_str(),
                    named);
        } else {
            fprintf(stderr, "velmora: %s\nRun 'velmora --help' for more information.\n", why.c_str());
        }
        return kExitUsage;
    }
    if (*helpCmd) {
        if (helpOf.empty()) {
            fputs(app.get_formatter()->make_help(&app, "velmora", CLI::AppFormatMode::Normal).c_str(), stdout);
            return FinishStdout(kExitOk);
        }
        for (const CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) {
            if (sub->get_name() == helpOf) {
                fputs(sub->help("velmora").c_str(), stdout);
                return FinishStdout(kExitOk);
            }
        }
        fprintf(stderr, "velmora: help: '%s' is not a subcommand%s\nRun 'velmora --help' for the list.\n",
                helpOf.c_str(), DidYouMean(helpOf, SubcommandNames(app)).c_str());
        return kExitUsage;
    }
    if (*decodeCmd) return Decode(decode);
    if (*encodeCmd) return Encode(encode);
    if (*lintCmd) return Lint(lint);
    if (*statsCmd) return Stats(stats);
    if (*listCmd) return List(list);
    if (*pushCmd) return Push(tokens, message);
    if (*webCmd) return Web(openPage);
    return BadTokens(replies);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Messages are bytes: no 0x0A becomes 0x0D 0x0A on the way out, and 0x1A
    // does not end an input.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    EndProgressOnInterrupt();
    try {
        // What a subcommand throws and does not catch ends here as a diagnostic and the refused
        // status. bad_alloc derives from std::exception, so its handler has to come first to give
        // the fixed message.
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        Diagnostic("out of memory");
        return kExitRefused;
    } catch (const std::exception& e) {
        Diagnostic(e.what());
        return kExitRefused;
    }
}

// velmora: looks inside the messages of the protocol from the command line.
// The arguments are parsed by CLI11; each subcommand lives in its own file.
#include <CLI/CLI.hpp>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli.h"
#include "velmora.h"

#ifndef VELMORA_PACKAGE_VERSION
#define VELMORA_PACKAGE_VERSION "unknown"
#endif

namespace {

using namespace velmora::cli;

// A 32-bit version as the four decimal values of its bytes, high byte first.
std::string Dotted(uint32_t v) {
    return std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 0xFF) + "." + std::to_string((v >> 8) & 0xFF) +
           "." + std::to_string(v & 0xFF);
}

std::string VersionText() {
    uint32_t version = 0, revision = 0;
    GetVersion(&version, &revision);
    return std::string("velmora ") + VELMORA_PACKAGE_VERSION + "\nlibrary " + Dotted(version) + ", revision " +
           Dotted(revision);
}

int Run(int argc, char** argv) {
    CLI::App app{"Decodes, encodes, lints and lists the JSON messages of the device protocol.", "velmora"};
    // Options are "--name" everywhere: on Windows CLI11 would also take an
    // argument such as "/captures/a.json" for an option "/captures".
    app.allow_windows_style_options(false);
    app.set_version_flag("--version", VersionText());
    app.require_subcommand(1);
    app.footer(
        "Exit status: 0 success; 1 lint found something; 2 a document was refused or an input could not be read; "
        "64 usage error.\nSee velmora(1).\n");

    DecodeOptions decode;
    CLI::App* decodeCmd = app.add_subcommand("decode", "JSON documents -> decoded blocks, field by field");
    decodeCmd->add_option("FILE", decode.files,
                          "inputs: one document per line, or one document over many lines; "
                          "- or none is standard input");
    decodeCmd->add_option("--format", decode.format, "text (named fields), hex (a hex dump) or raw (the blocks)")
        ->check(CLI::IsMember({"text", "hex", "raw"}));
    decodeCmd->add_flag("--show-secrets", decode.showSecrets, "print Pwd as it is instead of ***");

    EncodeOptions encode;
    CLI::App* encodeCmd = app.add_subcommand("encode", "binary messages (header + parameter bytes) -> JSON text");
    encodeCmd->add_option("FILE", encode.files, "inputs, one message each; - or none is standard input");
    encodeCmd->add_flag("--hex", encode.hex, "the inputs are hex text (white space ignored)");
    encodeCmd->add_flag("--pretty", encode.pretty, "indent the JSON text");

    LintOptions lint;
    CLI::App* lintCmd = app.add_subcommand(
        "lint", "report what reading a document ignored, changed, cut or found absent (exit 1 when anything)");
    lintCmd->add_option("FILE", lint.files, "inputs as for decode");
    lintCmd->add_flag("--show-secrets", lint.showSecrets, "print Pwd values as they are instead of ***");

    ListOptions list;
    CLI::App* listCmd = app.add_subcommand("list", "the command codes, or the cells and layouts of one command");
    listCmd->add_option("COMMAND", list.command, "a command code in hex, such as 0x1003");
    listCmd->add_option("--format", list.format, "text, markdown (the message reference) or json")
        ->check(CLI::IsMember({"text", "markdown", "json"}));

    std::string tokens, message;
    CLI::App* pushCmd = app.add_subcommand("push", "the push-alarm payload of AlarmRequestSerialize");
    pushCmd->add_option("--tokens", tokens, "device tokens separated by &&")->required();
    pushCmd->add_option("--message", message, "key=value segments separated by &&")->required();

    std::vector<std::string> replies;
    CLI::App* badCmd = app.add_subcommand("badtokens", "the bad tokens of push-service replies, joined by &&");
    badCmd->add_option("FILE", replies, "replies as for decode; - or none is standard input");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);  // --help, --version
    } catch (const CLI::ParseError& e) {
        fprintf(stderr, "velmora: %s\nRun 'velmora --help' for more information.\n", e.what());
        return kExitUsage;
    }
    if (*decodeCmd) return Decode(decode);
    if (*encodeCmd) return Encode(encode);
    if (*lintCmd) return Lint(lint);
    if (*listCmd) return List(list);
    if (*pushCmd) return Push(tokens, message);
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
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        fprintf(stderr, "velmora: %s\n", e.what());
        return kExitRefused;
    }
}

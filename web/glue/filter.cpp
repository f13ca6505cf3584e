// The page's message filter read by the program's own rules: the words of
// --cmd, --type and --seq go through ReadFilter, as `velmora decode` reads
// its options, and come back as the numbers the page matches its index with.
#include <cjson/cJSON.h>
#include <emscripten/emscripten.h>
#include <exception>
#include <string>
#include <vector>

#include "cli.h"

namespace {

// A list option's words, comma-separated as the program's options take them.
std::vector<std::string> Words(const char* text) {
    std::vector<std::string> words;
    std::string word;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p != ',') {
            word += *p;
            continue;
        }
        if (!word.empty()) words.push_back(word);
        word.clear();
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

std::string Read(const char* cmds, const char* types, const char* seqs) {
    velmora::cli::Filter filter;
    std::string error;
    std::vector<std::string> notes;
    const bool ok = velmora::cli::ReadFilter(Words(cmds), Words(types), Words(seqs), filter, error, notes);
    cJSON* answer = cJSON_CreateObject();
    if (!answer) throw std::bad_alloc();
    cJSON_AddBoolToObject(answer, "ok", ok);
    if (ok) {
        cJSON* list = cJSON_AddArrayToObject(answer, "cmd");
        for (const int32_t c : filter.cmds) cJSON_AddItemToArray(list, cJSON_CreateNumber(c));
        list = cJSON_AddArrayToObject(answer, "type");
        for (const int32_t t : filter.types) cJSON_AddItemToArray(list, cJSON_CreateNumber(t));
        list = cJSON_AddArrayToObject(answer, "seq");
        for (const uint32_t s : filter.seqs) cJSON_AddItemToArray(list, cJSON_CreateNumber(double(s)));
    } else {
        cJSON_AddStringToObject(answer, "why", error.c_str());
    }
    cJSON* said = cJSON_AddArrayToObject(answer, "notes");
    for (const std::string& n : notes) cJSON_AddItemToArray(said, cJSON_CreateString(n.c_str()));
    char* text = cJSON_PrintUnformatted(answer);
    cJSON_Delete(answer);
    if (!text) throw std::bad_alloc();
    std::string out = text;
    cJSON_free(text);
    return out;
}

// The answer stays valid until the next call.
std::string answer;

}  // namespace

extern "C" {

// {"ok":true,"cmd":[codes],"type":[0..2],"seq":[n],"notes":[text]} or
// {"ok":false,"why":"--cmd X is not a command code ...","notes":[...]};
// {"error": what} when memory runs out.
EMSCRIPTEN_KEEPALIVE const char* velmora_web_filter(const char* cmds, const char* types, const char* seqs) {
    try {
        answer = Read(cmds, types, seqs);
    } catch (const std::exception& e) {
        answer = std::string("{\"error\":\"") + (dynamic_cast<const std::bad_alloc*>(&e) ? "out of memory" : "failed") +
                 "\"}";
    }
    return answer.c_str();
}

}  // extern "C"

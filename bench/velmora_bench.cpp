// Speed of the library as ratios to the bare cJSON work on the same document.
//
// The floor of a message is what cJSON alone must do for it:
// - Serialize: build the same tree (objects, arrays, numbers and strings made
//   with cJSON_Create*, members added with cJSON_AddItemToObjectCS under
//   constant keys, as the library adds them), print it with
//   cJSON_PrintUnformatted, delete the tree and free the text. The tree is
//   rebuilt from a template: the library's own output, parsed once outside
//   the timing and flattened into a plan (one step per item, in document
//   order, keys shared one copy per name like the library's constant keys).
//   Each timed pass walks the plan and creates every item afresh, adding it
//   under the key's pointer (the CS variant, so no key is copied): exactly
//   the cJSON calls the library cannot avoid, with the template read as
//   cheaply as the library reads its records. Setup checks that the floor
//   prints the library's very text, and that the library reads it back.
// - Deserialize: cJSON_Parse of the same text and cJSON_Delete. A second
//   floor adds what any decoder into one new buffer pays besides: a block of
//   the library's size, allocated after the parse, zero-filled, and freed
//   after the tree. Once a block is kilobytes, glibc consolidates its free
//   lists (full of the tree's nodes) for it, which the bare floor never pays.
// The difference is the library's own work: reading and writing records,
// dispatch, Base64, bounds checks and its result buffers.
//
// Four families of benchmarks:
// - Ratio/<message>/<side>: library and floor in the same run, in
//   alternating batches (library first, then floor first, and so on) timed
//   with steady_clock, so both see the same machine state. Counters, each a
//   median over the batch pairs: lib_ns and floor_ns per conversion, ratio =
//   lib/floor, block_ratio = lib/(floor plus the block) for Deserialize,
//   and for array messages ns_per_record and floor_ns_per_record.
//   The Time column covers one batch of each and is of no further interest.
// - Typed/<message>/<side>: the same calls through velmora.hpp (records,
//   packed builders and views, the push payload) against the C calls, timed
//   like Ratio with the C call as the floor: ratio = typed / C.
// - Throughput/<message>/<op>/real_time/threads:N: items_per_second of one
//   operation (library or floor) on N threads at once.
// - Scaling/<message>/<op>/threads:N: the throughput of N threads over that
//   of one thread, measured in alternating rounds of about 10 ms each (one
//   thread, then N). The counter `scaling` divides the best N-thread round
//   by the best one-thread round: on a machine shared with other work, which
//   comes and goes, the best rounds are the ones it left alone, and a single
//   thread is the easiest to disturb.
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cjson/cJSON.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "documents.h"
#include "typed.h"
#include "velmora.h"

namespace vbench {
namespace {

using Clock = std::chrono::steady_clock;

// One item of a template in document order: the floor's build plan. A flat
// array, so that a rebuild does not chase the pointers of a parsed tree.
struct Step {
    enum Kind : uint8_t { Object, Array, End, Number, String, True, False, Null } kind;
    const char* key;  // member name, one shared copy per name; null in arrays
    double number;
    const char* string;  // owned by the parsed template
};

struct Doc {
    Message msg;
    std::string text;              // the library's output, the input of the Deserialize side
    cJSON* tmpl = nullptr;         // the parsed text, the template of the Serialize floor
    std::vector<Step> plan;        // the template flattened
    std::set<std::string> keys;    // the member names of the plan, each once
    size_t block = 0;              // bytes of the block Deserialize returns
    std::unique_ptr<Typed> typed;  // the same through velmora.hpp, when it has a typed form
};

using Op = void (*)(const Doc&);

[[noreturn]] void Fail(const Doc& d, const char* what) {
    fprintf(stderr, "velmora_bench: %s: %s\n", d.msg.name.c_str(), what);
    exit(1);
}

// Keys are shared like the library's constant keys: one copy per name, not
// one per member as in the parsed template.
void Flatten(const cJSON* item, Doc& d) {
    std::vector<Step>& plan = d.plan;
    const char* key = item->string ? d.keys.insert(item->string).first->c_str() : nullptr;
    Step s{Step::Null, key, 0, nullptr};
    if (cJSON_IsNumber(item)) {
        s.kind = Step::Number;
        s.number = item->valuedouble;
    } else if (cJSON_IsString(item)) {
        s.kind = Step::String;
        s.string = item->valuestring;
    } else if (cJSON_IsBool(item)) {
        s.kind = cJSON_IsTrue(item) ? Step::True : Step::False;
    } else if (cJSON_IsObject(item) || cJSON_IsArray(item)) {
        s.kind = cJSON_IsObject(item) ? Step::Object : Step::Array;
        plan.push_back(s);
        const cJSON* child;
        cJSON_ArrayForEach(child, item) Flatten(child, d);
        plan.push_back({Step::End, nullptr, 0, nullptr});
        return;
    }
    plan.push_back(s);
}

// The same tree as the template, every item created afresh and added as the
// library adds it: to an object under a constant key (no copy), to an array
// at its end.
cJSON* Rebuild(const std::vector<Step>& plan) {
    std::vector<cJSON*> open;  // containers being filled; a few levels deep
    open.reserve(8);
    cJSON* root = nullptr;
    for (const Step& s : plan) {
        cJSON* item = nullptr;
        switch (s.kind) {
            case Step::End: open.pop_back(); continue;
            case Step::Object: item = cJSON_CreateObject(); break;
            case Step::Array: item = cJSON_CreateArray(); break;
            case Step::Number: item = cJSON_CreateNumber(s.number); break;
            case Step::String: item = cJSON_CreateString(s.string); break;
            case Step::True: item = cJSON_CreateTrue(); break;
            case Step::False: item = cJSON_CreateFalse(); break;
            case Step::Null: item = cJSON_CreateNull(); break;
        }
        if (open.empty())
            root = item;
        else if (cJSON_IsObject(open.back()))
            cJSON_AddItemToObjectCS(open.back(), s.key, item);
        else
            cJSON_AddItemToArray(open.back(), item);
        if (s.kind == Step::Object || s.kind == Step::Array) open.push_back(item);
    }
    return root;
}

char* FloorText(const Doc& d) {
    cJSON* tree = Rebuild(d.plan);
    char* text = cJSON_PrintUnformatted(tree);
    cJSON_Delete(tree);
    return text;
}

void SerializeLib(const Doc& d) {
    char* text = nullptr;
    int32_t len = 0;
    benchmark::DoNotOptimize(Serialize(&d.msg.header, d.msg.params.data(), int32_t(d.msg.params.size()), &text, &len));
    benchmark::DoNotOptimize(text);
    FreeMemory(text);
}

void PushLib(const Doc& d) {
    char* text = nullptr;
    int32_t len = 0;
    benchmark::DoNotOptimize(AlarmRequestSerialize(d.msg.tokens.c_str(), int32_t(d.msg.tokens.size()),
                                                   d.msg.message.c_str(), int32_t(d.msg.message.size()), &text, &len));
    benchmark::DoNotOptimize(text);
    FreeMemory(text);
}

void SerializeFloor(const Doc& d) {
    char* text = FloorText(d);
    benchmark::DoNotOptimize(text);
    cJSON_free(text);
}

void DeserializeLib(const Doc& d) {
    void* block = nullptr;
    int32_t size = 0;
    benchmark::DoNotOptimize(Deserialize(d.text.c_str(), int32_t(d.text.size() + 1), &block, &size));
    benchmark::DoNotOptimize(block);
    FreeMemory(block);
}

void DeserializeFloor(const Doc& d) {
    cJSON* tree = cJSON_Parse(d.text.c_str());
    benchmark::DoNotOptimize(tree);
    cJSON_Delete(tree);
}

void TypedSerialize(const Doc& d) { d.typed->Serialize(); }
void TypedDeserialize(const Doc& d) { d.typed->Deserialize(); }

// The floor and a block of the library's size, in the library's order.
void DeserializeFloorBlock(const Doc& d) {
    cJSON* tree = cJSON_Parse(d.text.c_str());
    benchmark::DoNotOptimize(tree);
    void* block = cJSON_malloc(d.block);
    memset(block, 0, d.block);
    benchmark::DoNotOptimize(block);
    benchmark::ClobberMemory();
    cJSON_Delete(tree);
    cJSON_free(block);
}

// Converts the message once, checks the round trip and that the floor
// prints the very same text.
void Prepare(Doc& d) {
    char* text = nullptr;
    int32_t len = 0;
    const Message& m = d.msg;
    if (m.push) {
        if (AlarmRequestSerialize(m.tokens.c_str(), int32_t(m.tokens.size()), m.message.c_str(),
                                  int32_t(m.message.size()), &text, &len) != StatusOk)
            Fail(d, "AlarmRequestSerialize failed");
        d.text.assign(text, size_t(len));
    } else {
        if (Serialize(&m.header, m.params.data(), int32_t(m.params.size()), &text, &len) != StatusOk)
            Fail(d, "Serialize failed");
        d.text.assign(text, size_t(len - 1));
    }
    FreeMemory(text);

    if (!m.push) {
        void* block = nullptr;
        int32_t size = 0;
        if (Deserialize(d.text.c_str(), int32_t(d.text.size() + 1), &block, &size) != StatusOk)
            Fail(d, "Deserialize failed");
        // The records come back as written (a text message without its NUL).
        const size_t back = size_t(size) - sizeof(MessageHeader);
        const bool same = size_t(size) >= sizeof(MessageHeader) && back <= m.params.size() &&
                          back + 1 >= m.params.size() &&
                          memcmp(static_cast<const char*>(block) + sizeof(MessageHeader), m.params.data(), back) == 0;
        FreeMemory(block);
        if (!same) Fail(d, "Deserialize does not give back the records");
        d.block = size_t(size);
    }

    d.typed = MakeTyped(m, d.text);
    if (d.typed && d.typed->Text() != d.text) Fail(d, "the typed serialize does not write the C call's text");

    d.tmpl = cJSON_Parse(d.text.c_str());
    if (!d.tmpl) Fail(d, "cJSON cannot parse the library's text");
    Flatten(d.tmpl, d);
    char* floor = FloorText(d);
    const bool same = floor && d.text == floor;
    cJSON_free(floor);
    if (!same) Fail(d, "the floor does not print the library's text");
}

double TimeBatch(Op op, const Doc& d, int64_t n) {
    const auto start = Clock::now();
    for (int64_t i = 0; i < n; ++i) op(d);
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// Conversions per batch: about 100 microseconds of the slower side, so the
// clock's own cost stays far below the noise and the sides alternate often.
int64_t BatchSize(Op lib, Op floor, const Doc& d) {
    double slower = 0;
    for (Op op : {lib, floor}) {
        TimeBatch(op, d, 2);  // warm caches and the allocator
        double best = TimeBatch(op, d, 1);
        for (int i = 0; i < 4; ++i) best = std::min(best, TimeBatch(op, d, 1));
        slower = std::max(slower, best);
    }
    return std::clamp<int64_t>(int64_t(100000.0 / std::max(slower, 1.0)), 1, 100000);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Each iteration times one batch of each operation, the first one rotating
// from iteration to iteration. The figures are medians over the iterations,
// so a burst of other work on the machine that hits one batch does not move
// them. `block`, when given, is a second floor, reported as block_ratio.
void Ratio(benchmark::State& state, const Doc* d, Op lib, Op floor, Op block) {
    const int64_t batch = BatchSize(lib, floor, *d);
    const Op ops[] = {lib, floor, block};
    const size_t n = block ? 3 : 2;
    std::vector<double> ns[3], ratios, blockRatios;
    size_t first = 0;
    for (auto _ : state) {
        double t[3] = {};
        for (size_t k = 0; k < n; ++k) {
            const size_t i = (first + k) % n;
            t[i] = TimeBatch(ops[i], *d, batch);
        }
        first = (first + 1) % n;
        for (size_t i = 0; i < n; ++i) ns[i].push_back(t[i] / double(batch));
        ratios.push_back(t[0] / t[1]);
        if (block) blockRatios.push_back(t[0] / t[2]);
    }
    const double l = Median(ns[0]), f = Median(ns[1]);
    state.counters["lib_ns"] = l;
    state.counters["floor_ns"] = f;
    state.counters["ratio"] = Median(ratios);
    if (block) {
        state.counters["floor_block_ns"] = Median(ns[2]);
        state.counters["block_ratio"] = Median(blockRatios);
    }
    state.counters["batch"] = double(batch);
    state.counters["text_bytes"] = double(d->text.size());
    if (d->msg.records > 0) {
        state.counters["ns_per_record"] = l / double(d->msg.records);
        state.counters["floor_ns_per_record"] = f / double(d->msg.records);
    }
}

void Throughput(benchmark::State& state, const Doc* d, Op op) {
    for (auto _ : state) op(*d);
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * int64_t(d->text.size()));
}

// Conversions per second of `threads` threads, each running `op` for about
// 10 ms from a common start.
double Rate(Op op, const Doc& d, int threads) {
    std::atomic<bool> go{false};
    std::atomic<int64_t> total{0};
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) {
        pool.emplace_back([&] {
            while (!go.load(std::memory_order_acquire)) {}
            const auto end = Clock::now() + std::chrono::milliseconds(10);
            int64_t n = 0;
            do {
                op(d);
                ++n;
            } while (Clock::now() < end);
            total += n;
        });
    }
    const auto start = Clock::now();
    go.store(true, std::memory_order_release);
    for (std::thread& t : pool) t.join();
    return double(total) / std::chrono::duration<double>(Clock::now() - start).count();
}

void Scaling(benchmark::State& state, const Doc* d, Op op, int threads) {
    double one = 0, many = 0;
    for (auto _ : state) {
        one = std::max(one, Rate(op, *d, 1));
        many = std::max(many, Rate(op, *d, threads));
    }
    state.counters["scaling"] = many / one;
}

std::vector<int> ThreadCounts() {
    std::vector<int> counts{1, 2, 4, 8};
    counts.push_back(int(std::max(1u, std::thread::hardware_concurrency())));
    std::sort(counts.begin(), counts.end());
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    return counts;
}

void Register(const std::deque<Doc>& docs) {
    for (const Doc& d : docs) {
        // The typed calls against the C calls: ratio is typed / C.
        if (d.typed) {
            const std::string typed = "Typed/" + d.msg.name;
            benchmark::RegisterBenchmark((typed + "/Serialize").c_str(), Ratio, &d, TypedSerialize,
                                         d.msg.push ? PushLib : SerializeLib, nullptr);
            if (!d.msg.push)
                benchmark::RegisterBenchmark((typed + "/Deserialize").c_str(), Ratio, &d, TypedDeserialize,
                                             DeserializeLib, nullptr);
        }
        const std::string base = "Ratio/" + d.msg.name;
        if (d.msg.push) {
            benchmark::RegisterBenchmark((base + "/AlarmRequestSerialize").c_str(), Ratio, &d, PushLib, SerializeFloor,
                                         nullptr);
            continue;
        }
        benchmark::RegisterBenchmark((base + "/Serialize").c_str(), Ratio, &d, SerializeLib, SerializeFloor, nullptr);
        benchmark::RegisterBenchmark((base + "/Deserialize").c_str(), Ratio, &d, DeserializeLib, DeserializeFloor,
                                     DeserializeFloorBlock);
    }

    // Thread scaling on a small array message, a large single record and a
    // document without numbers.
    static const char* const kScaled[] = {"LiveView_1003x16", "LoginRes_1002", "TranControlReq_A017_4KiB"};
    static const struct {
        const char* name;
        Op op;
    } kOps[] = {{"Serialize", SerializeLib},
                {"SerializeFloor", SerializeFloor},
                {"Deserialize", DeserializeLib},
                {"DeserializeFloor", DeserializeFloor}};
    const std::vector<int> threads = ThreadCounts();
    for (const char* name : kScaled) {
        const auto d = std::find_if(docs.begin(), docs.end(), [&](const Doc& x) { return x.msg.name == name; });
        for (const auto& op : kOps) {
            auto* b = benchmark::RegisterBenchmark(("Throughput/" + d->msg.name + "/" + op.name).c_str(), Throughput,
                                                   &*d, op.op);
            b->UseRealTime();
            for (int n : threads) b->Threads(n);
        }
        for (const auto& op : kOps) {
            for (int n : threads) {
                if (n == 1) continue;
                benchmark::RegisterBenchmark(
                    ("Scaling/" + d->msg.name + "/" + op.name + "/threads:" + std::to_string(n)).c_str(), Scaling, &*d,
                    op.op, n)
                    ->UseRealTime();
            }
        }
    }
}

}  // namespace
}  // namespace vbench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    std::deque<vbench::Doc> docs;  // stable addresses for the registered benchmarks
    for (vbench::Message& m : vbench::Messages()) {
        docs.emplace_back();
        docs.back().msg = std::move(m);
        vbench::Prepare(docs.back());
    }
    vbench::Register(docs);

    uint32_t version = 0, revision = 0;
    GetVersion(&version, &revision);
    char buf[64];
    snprintf(buf, sizeof buf, "0x%08X revision 0x%08X", version, revision);
    benchmark::AddCustomContext("velmora_version", buf);
    benchmark::AddCustomContext("cjson_version", cJSON_Version());
    benchmark::AddCustomContext("hardware_concurrency", std::to_string(std::thread::hardware_concurrency()));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (vbench::Doc& d : docs) cJSON_Delete(d.tmpl);
    return 0;
}

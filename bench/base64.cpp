// The Base64 encoder and decoder on 4 KiB against a plain memcpy of the same
// bytes: ns per data byte, and the multiple of memcpy's time (the Base64
// text is 4/3 as long; the decoder's row also gives the multiple of copying
// the text). The engine's own binary.cpp is compiled in, since the shared
// library exports its six functions only.
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

#include "frame/binary.h"

namespace {

constexpr size_t kBytes = 4096;

struct Data {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(kBytes), back = std::vector<uint8_t>(kBytes);
    std::vector<char> text = std::vector<char>(velmora::EncodedLength(kBytes));
    Data() {
        for (size_t i = 0; i < kBytes; ++i) bytes[i] = uint8_t(i * 131 + 7);
        velmora::EncodeBase64(bytes.data(), kBytes, text.data());
    }
};
Data& Shared() {
    static Data d;
    return d;
}

void Report(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void MemcpyBytes(benchmark::State& state) {
    Data& d = Shared();
    for (auto _ : state) {
        memcpy(d.back.data(), d.bytes.data(), kBytes);
        benchmark::ClobberMemory();
    }
    Report(state, kBytes);
}

void MemcpyText(benchmark::State& state) {
    Data& d = Shared();
    std::vector<char> copy(d.text.size());
    for (auto _ : state) {
        memcpy(copy.data(), d.text.data(), d.text.size());
        benchmark::ClobberMemory();
    }
    Report(state, kBytes);
}

void Encode(benchmark::State& state) {
    Data& d = Shared();
    for (auto _ : state) {
        velmora::EncodeBase64(d.bytes.data(), kBytes, d.text.data());
        benchmark::ClobberMemory();
    }
    Report(state, kBytes);
}

void Decode(benchmark::State& state) {
    Data& d = Shared();
    for (auto _ : state) {
        velmora::DecodeBase64(d.text.data(), d.text.size(), d.back.data(), kBytes);
        benchmark::ClobberMemory();
    }
    Report(state, kBytes);
}

}  // namespace

BENCHMARK(MemcpyBytes);
BENCHMARK(MemcpyText);
BENCHMARK(Encode);
BENCHMARK(Decode);
BENCHMARK_MAIN();

/*
 * Runs one message through the C++ interface so that it can be timed against the C calls.
 * MakeTyped picks the implementation from the message's push flag or its Cmd and Type pair, and
 * the constructor copies the input once, outside the timed calls. Serialize and Deserialize then
 * convert from that stored state, while Text repeats the serialize so that the caller can compare
 * its output with the C text.
 */
#include "typed.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

#include "rebuild.h"
#include "velmora.hpp"

namespace vbench {
namespace {

// Calls f once per listed type, left to right; the type is passed explicitly because f takes no
// argument to deduce it from.
template <class... T, class F>
void ForEach(velmora::messages::TypeList<T...>, F&& f) {
    (f.template operator()<T>(), ...);
}

template <class T>
class Records final : public Typed {
public:
    // The division drops a partial trailing record: 40 parameter bytes at 20 bytes per record give
    // two.
    Records(const Message& m, const std::string& text)
        : header_(m.header), records_(m.params.size() / sizeof(T)), text_(text) {
        if (!records_.empty()) memcpy(records_.data(), m.params.data(), records_.size() * sizeof(T));
    }
    void Serialize() const override {
        // The result is destroyed inside the call, so releasing the text is timed, as FreeMemory
        // is on the C side.
        velmora::Result<velmora::Text> t = Write();
        benchmark::DoNotOptimize(t);
    }
    void Deserialize() const override {
        const velmora::Result<velmora::Block> b = velmora::deserialize(text_);
        const auto r = b->records<T>();
        benchmark::DoNotOptimize(r->data());
    }
    // A failed serialize gives an empty string, which cannot equal the C call's JSON text.
    std::string Text() const override {
        const auto t = Write();
        return t.ok() ? std::string(t->view()) : std::string();
    }

private:
    // No records: the header-only document, which the records form refuses.
    velmora::Result<velmora::Text> Write() const {
        return records_.empty() ? velmora::serialize(header_) : velmora::serialize(header_, records_);
    }

private:
    MessageHeader header_;
    std::vector<T> records_;
    std::string text_;
};

// The builder filled from a view of the message's own parameter bytes.
template <class L>
class Packed final : public Typed {
public:
    Packed(const Message& m, const std::string& text) : header_(m.header), params_(m.params), text_(text) {
        // The view covers the member copy, not m.params, so the bytes the builder refers to live
        // as long as this object.
        const velmora::PackedView<L> view(velmora::Span<unsigned char>(params_.data(), params_.size()));
        builder_ = vt::Rebuild(view);
        // Laid out once, as a C caller lays out the bytes it sends.
        if (builder_.build() != velmora::Status::Ok) builder_ = velmora::PackedBuilder<L>();
    }
    void Serialize() const override {
        velmora::Result<velmora::Text> t = velmora::serialize(header_, builder_);
        benchmark::DoNotOptimize(t);
    }
    void Deserialize() const override {
        const velmora::Result<velmora::Block> b = velmora::deserialize(text_);
        const auto v = b->packed<L>();
        benchmark::DoNotOptimize(v->variant());
    }
    std::string Text() const override {
        const auto t = velmora::serialize(header_, builder_);
        return t.ok() ? std::string(t->view()) : std::string();
    }

private:
    MessageHeader header_;
    std::vector<uint8_t> params_;  // the builder refers to these
    std::string text_;
    velmora::PackedBuilder<L> builder_;
};

class Push final : public Typed {
public:
    explicit Push(const Message& m) : tokens_(m.tokens), message_(m.message) {}
    void Serialize() const override {
        velmora::Result<velmora::Text> t = velmora::push_payload(tokens_, message_);
        benchmark::DoNotOptimize(t);
    }
    // Nothing to time: the benchmark registers no Deserialize side for push messages.
    void Deserialize() const override {}
    std::string Text() const override {
        const auto t = velmora::push_payload(tokens_, message_);
        return t.ok() ? std::string(t->view()) : std::string();
    }

private:
    std::string tokens_, message_;
};

}  // namespace

std::unique_ptr<Typed> MakeTyped(const Message& m, const std::string& text) {
    // Tested first, since a push message is chosen by its flag and not by a Cmd and Type pair.
    if (m.push) return std::make_unique<Push>(m);
    std::unique_ptr<Typed> typed;
    const int32_t cmd = m.header.Cmd, type = m.header.Type;
    const auto side = velmora::messages::Sides::Write;
    // The first match wins. A use with a non-zero prefix is passed over, because Records copies
    // its records from parameter byte 0.
    ForEach(velmora::messages::RecordTypes{}, [&]<class T>() {
        const auto* use = velmora::detail::FindUse(velmora::messages::RecordOf<T>::uses, cmd, type, side);
        if (!typed && use && use->prefix == 0) typed = std::make_unique<Records<T>>(m, text);
    });
    // Packed layouts are tried only when no record type matched; if none matches either, the
    // result stays null.
    ForEach(velmora::messages::PackedLayouts{}, [&]<class L>() {
        if (!typed && velmora::detail::FindUse(L::uses, cmd, type, side)) typed = std::make_unique<Packed<L>>(m, text);
    });
    return typed;
}

}  // namespace vbench

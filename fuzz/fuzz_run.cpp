// Fuzz target: whole runs over a drawing in memory, ASCII or binary as its
// first bytes decide, through the same code as the command line: once as
// the classic report, once in the modern mode, once as JSON Lines, once as
// an SVG picture. The output streams go to sinks that only count, except
// the JSON one, whose every line must be a JSON object (RFC 8259, UTF-8),
// and the SVG one, whose document must be whole after a run that read the
// drawing and absent after one that did not: anything else aborts the run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dxf/run.h"

namespace {

class CountingSink final : public dxf::Sink {
public:
    bool write(const char*, std::size_t n) override {
        bytes += n;
        return true;
    }
    std::size_t bytes = 0;
};

// A JSON syntax check, written apart from the writer it checks.
class JsonCheck {
public:
    explicit JsonCheck(std::string_view s) : s_(s) {}
    // A whole line: one object and nothing after it.
    bool line() {
        if (peek() != '{' || !value(0)) return false;
        return i_ == s_.size();
    }

private:
    int peek() const { return i_ < s_.size() ? static_cast<unsigned char>(s_[i_]) : -1; }
    bool eat(char c) {
        if (peek() != static_cast<unsigned char>(c)) return false;
        ++i_;
        return true;
    }
    bool digits() {
        std::size_t from = i_;
        while (peek() >= '0' && peek() <= '9') ++i_;
        return i_ > from;
    }
    bool literal(std::string_view w) {
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }

    bool value(int depth) {
        if (depth > 32) return false;
        switch (peek()) {
        case '{': {
            ++i_;
            if (eat('}')) return true;
            do {
                if (!string() || !eat(':') || !value(depth + 1)) return false;
            } while (eat(','));
            return eat('}');
        }
        case '[': {
            ++i_;
            if (eat(']')) return true;
            do {
                if (!value(depth + 1)) return false;
            } while (eat(','));
            return eat(']');
        }
        case '"': return string();
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        default: return number();
        }
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool number() {
        eat('-');
        if (eat('0')) {
            if (peek() >= '0' && peek() <= '9') return false;
        } else if (!digits()) {
            return false;
        }
        if (eat('.') && !digits()) return false;
        if (eat('e') || eat('E')) {
            if (!eat('+')) eat('-');
            if (!digits()) return false;
        }
        return true;
    }

    bool string() {
        if (!eat('"')) return false;
        for (;;) {
            int c = peek();
            if (c < 0x20) return false;  // the end of the line too
            ++i_;
            if (c == '"') return true;
            if (c == '\\') {
                int e = peek();
                ++i_;
                if (e == 'u') {
                    for (int k = 0; k < 4; ++k, ++i_) {
                        int h = peek();
                        if (!((h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F'))) return false;
                    }
                } else if (e < 0 || std::string_view("\"\\/bfnrt").find(static_cast<char>(e)) == std::string_view::npos) {
                    return false;
                }
            } else if (c >= 0x80 && !utf8_rest(c)) {
                return false;
            }
        }
    }

    // The continuation bytes of a UTF-8 sequence led by c: no overlong
    // form, no surrogate, nothing past U+10FFFF.
    bool utf8_rest(int c) {
        int n;
        std::uint32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1, cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2, cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3, cp = c & 0x07;
        } else {
            return false;
        }
        for (int k = 0; k < n; ++k, ++i_) {
            int b = peek();
            if (b < 0x80 || b > 0xBF) return false;
            cp = cp << 6 | (b & 0x3F);
        }
        static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        return cp >= kLeast[n] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

// Checks each line as it is written; what is left at the end must be empty,
// since the output ends after a whole object.
class JsonLinesSink final : public dxf::Sink {
public:
    bool write(const char* p, std::size_t n) override {
        for (std::size_t i = 0; i < n; ++i) {
            if (p[i] != '\n') {
                line_.push_back(p[i]);
                continue;
            }
            if (!JsonCheck(line_).line()) std::abort();
            line_.clear();
        }
        return true;
    }
    void finish() const {
        if (!line_.empty()) std::abort();
    }

private:
    std::string line_;
};

int run(std::string_view bytes, int argc, const char* const* argv, dxf::Sink& out) {
    dxf::MemoryOpener opener(bytes);
    CountingSink err;
    dxf::Console con(out, err);
    return dxf::run(argc, argv, opener, con);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CountingSink out;
    const char* classic[] = {"dxf", "in"};
    run(bytes, 2, classic, out);
    const char* modern[] = {"dxf", "-m", "in"};
    run(bytes, 3, modern, out);
    JsonLinesSink json;
    const char* lines[] = {"dxf", "--json", "in"};
    run(bytes, 3, lines, json);
    json.finish();
    // The picture is whole, or absent when the drawing is not.
    dxf::StringSink svg;
    const char* picture[] = {"dxf", "--svg", "in"};
    int status = run(bytes, 3, picture, svg);
    constexpr std::string_view kEnd = "</svg>\n";
    bool whole = svg.data.size() >= kEnd.size() && svg.data.compare(svg.data.size() - kEnd.size(), kEnd.size(), kEnd) == 0;
    if (status == 0 ? !whole : !svg.data.empty()) std::abort();
    return 0;
}

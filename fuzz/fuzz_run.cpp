// Fuzz target: whole runs over a drawing in memory, ASCII or binary as its
// first bytes decide, through the same code as the command line: once as
// the classic report, once in the modern mode, once as JSON Lines, once as
// an SVG picture. The output streams go to sinks that only count, except
// the JSON one, whose every line must be a JSON object (RFC 8259, UTF-8),
// and the SVG one, whose document must be whole after a run that read the
// drawing and absent after one that did not, and whole it must be XML 1.0
// text a browser draws: no number that is not finite, no character XML
// forbids, a view box of positive, finite size. A drawing that reads,
// written back by --dxf, must read again without a fault. The same again
// with --recover, and the drawing that -r --dxf writes back must read
// without a fault. Anything else aborts the run.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "driver/run.h"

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
            // No key twice in one object: the writer puts an object
            // together from the values of several places.
            std::vector<std::string_view> keys;
            do {
                std::size_t from = i_;
                if (!string()) return false;
                std::string_view key = s_.substr(from, i_ - from);
                for (std::string_view k : keys)
                    if (k == key) return false;
                keys.push_back(key);
                if (!eat(':') || !value(depth + 1)) return false;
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

// The checks of an SVG document that a viewer would trip over, written
// apart from the writer they check: the text as XML 1.0 characters in
// UTF-8, then each tag's attributes.
class SvgCheck {
public:
    explicit SvgCheck(std::string_view s) : s_(s) {}
    bool document() { return characters() && tags() && view_box_; }

private:
    // Valid UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF)
    // of characters XML 1.0 allows: tab, line feed, carriage return,
    // U+0020-U+D7FF, U+E000-U+FFFD and U+10000 up; so no NUL, no other
    // control character below U+0020, no U+FFFE or U+FFFF.
    bool characters() const {
        for (std::size_t i = 0; i < s_.size();) {
            auto byte = [&](std::size_t k) { return k < s_.size() ? static_cast<unsigned char>(s_[k]) : 0u; };
            std::uint32_t c = byte(i), cp;
            int n;
            if (c < 0x80) {
                n = 0, cp = c;
            } else if (c >= 0xC2 && c <= 0xDF) {
                n = 1, cp = c & 0x1F;
            } else if (c >= 0xE0 && c <= 0xEF) {
                n = 2, cp = c & 0x0F;
            } else if (c >= 0xF0 && c <= 0xF4) {
                n = 3, cp = c & 0x07;
            } else {
                return false;
            }
            for (int k = 1; k <= n; ++k) {
                std::uint32_t b = byte(i + k);
                if (b < 0x80 || b > 0xBF) return false;
                cp = cp << 6 | (b & 0x3F);
            }
            static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
            if (cp < kLeast[n]) return false;
            bool allowed = cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
                           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
            if (!allowed) return false;
            i += static_cast<std::size_t>(n) + 1;
        }
        return true;
    }

    // Every start tag's attributes, past comments, declarations and end
    // tags; the first element is the document's root.
    bool tags() {
        bool root = true;
        for (std::size_t i = s_.find('<'); i != std::string_view::npos; i = s_.find('<', i)) {
            std::string_view rest = s_.substr(i), close;
            if (rest.substr(0, 4) == "<!--")
                close = "-->";
            else if (rest.substr(0, 9) == "<![CDATA[")
                close = "]]>";
            else if (rest.substr(0, 2) == "<?")
                close = "?>";
            else if (rest.substr(0, 2) == "</" || rest.substr(0, 2) == "<!")
                close = ">";
            if (!close.empty()) {
                std::size_t end = s_.find(close, i + 1);
                if (end == std::string_view::npos) return false;
                i = end + close.size();
                continue;
            }
            i = element(i + 1, root);
            if (i == std::string_view::npos) return false;
            root = false;
        }
        return true;
    }

    // The start tag whose name begins at i; the offset past it, or npos
    // when it does not parse or an attribute fails its check.
    std::size_t element(std::size_t i, bool root) {
        constexpr std::string_view kSpace = " \t\r\n";
        std::size_t name_end = s_.find_first_of(" \t\r\n/>", i);
        if (name_end == std::string_view::npos || name_end == i) return std::string_view::npos;
        std::string_view tag = s_.substr(i, name_end - i);
        i = name_end;
        for (;;) {
            i = s_.find_first_not_of(kSpace, i);
            if (i == std::string_view::npos) return i;
            if (s_.compare(i, 2, "/>") == 0) return i + 2;
            if (s_[i] == '>') return i + 1;
            std::size_t eq = s_.find('=', i);
            if (eq == std::string_view::npos || eq + 1 >= s_.size()) return std::string_view::npos;
            char quote = s_[eq + 1];
            std::size_t end = s_.find(quote, eq + 2);
            if ((quote != '"' && quote != '\'') || end == std::string_view::npos) return std::string_view::npos;
            std::string_view name = s_.substr(i, eq - i), value = s_.substr(eq + 2, end - eq - 2);
            if (!attribute(tag, name, value, root)) return std::string_view::npos;
            i = end + 1;
        }
    }

    // Names from the drawing go in data-* attributes only: every other
    // value is SVG's own words and numbers, where a "nan" or an "inf" is a
    // number that was not finite. The root's view box is four finite
    // numbers, its width and height positive.
    bool attribute(std::string_view tag, std::string_view name, std::string_view value, bool root) {
        if (name.substr(0, 5) != "data-") {
            std::string lower(value);
            for (char& c : lower)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos) return false;
        }
        if (!root || tag != "svg" || name != "viewBox") return true;
        std::string text(value);
        const char* p = text.c_str();
        double box[4];
        for (double& v : box) {
            while (*p == ' ' || *p == ',') ++p;
            char* end;
            v = std::strtod(p, &end);
            if (end == p || !std::isfinite(v)) return false;
            p = end;
        }
        while (*p == ' ') ++p;
        view_box_ = *p == '\0' && box[2] > 0 && box[3] > 0;
        return view_box_;
    }

    std::string_view s_;
    bool view_box_ = false;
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
    if (whole && !SvgCheck(svg.data).document()) std::abort();

    // A drawing that reads is written back by --dxf as one that reads too.
    dxf::StringSink back;
    const char* written[] = {"dxf", "--dxf", "in"};
    if (run(bytes, 3, written, back) == 0) {
        CountingSink again;
        const char* reread[] = {"dxf", "-m", "in"};
        if (run(back.data, 3, reread, again) != 0) std::abort();
    }

    // --recover in every output, under the same checks; its statuses are
    // 0, 3 and 2 alone, a drawing's picture is whole after 0 and 3, and
    // the drawing it writes back reads again without a fault.
    const char* recovered[] = {"dxf", "-r", "in"};
    int st = run(bytes, 3, recovered, out);
    if (st != 0 && st != 2 && st != 3) std::abort();
    JsonLinesSink rjson;
    const char* rlines[] = {"dxf", "-r", "--json", "in"};
    run(bytes, 4, rlines, rjson);
    rjson.finish();
    dxf::StringSink rsvg;
    const char* rpicture[] = {"dxf", "-r", "--svg", "in"};
    st = run(bytes, 4, rpicture, rsvg);
    whole = rsvg.data.size() >= kEnd.size() && rsvg.data.compare(rsvg.data.size() - kEnd.size(), kEnd.size(), kEnd) == 0;
    if ((st == 0 || st == 3) ? !whole : !rsvg.data.empty()) std::abort();
    if (whole && !SvgCheck(rsvg.data).document()) std::abort();
    dxf::StringSink fixed;
    const char* rdxf[] = {"dxf", "-r", "--dxf", "in"};
    st = run(bytes, 4, rdxf, fixed);
    if (st == 2 ? !fixed.data.empty() : st != 0 && st != 3) std::abort();
    if (st != 2) {
        CountingSink again;
        const char* reread[] = {"dxf", "-m", "in"};
        if (run(fixed.data, 3, reread, again) != 0) std::abort();
    }
    return 0;
}

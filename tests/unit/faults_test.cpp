// The faults of the modern reading: the README's table of messages against
// the table of fault kinds, and the policy that hears of every fault.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "driver/modern.h"
#include "groups/modern/faults.h"
#include "groups/modern/search.h"

#ifndef DXF_README
#error DXF_README must name the README
#endif

namespace dxf::modern {
namespace {

using Args = std::vector<std::pair<std::string, std::string>>;

// Whether v can be the value of the argument name in a message; a text
// outside quotes is one word without them (SECTION, EOF, a code as
// written).
bool fits(const std::string& name, bool quoted, std::string_view v) {
    auto digits = [](std::string_view d) { return !d.empty() && d.find_first_not_of("0123456789") == d.npos; };
    if (name == "code") return digits(v.substr(!v.empty() && v[0] == '-'));
    if (name == "count" || name == "stated") return digits(v);
    if (name == "type") {
        for (const char* c : kClassName)
            if (*c && v == c) return true;
        return false;
    }
    return quoted || (!v.empty() && v.find_first_of(" '") == v.npos);  // text, section
}

// Whether the message s is made by the template t, its arguments read into
// args.
bool made_by(std::string_view t, std::string_view s, Args& args) {
    std::size_t open = t.find('{');
    std::string_view literal = t.substr(0, open);
    if (s.substr(0, literal.size()) != literal) return false;
    s.remove_prefix(literal.size());
    if (open == std::string_view::npos) return s.empty();
    std::size_t close = t.find('}', open);
    std::string name(t.substr(open + 1, close - open - 1));
    bool quoted = open > 0 && t[open - 1] == '\'';
    for (std::size_t n = 0; n <= s.size(); ++n) {
        if (!fits(name, quoted, s.substr(0, n))) continue;
        args.emplace_back(name, s.substr(0, n));
        if (made_by(t.substr(close + 1), s.substr(n), args)) return true;
        args.pop_back();
    }
    return false;
}

// Whether s is what the example e shows, each "..." in e standing for a
// part left out.
bool elides(std::string_view e, std::string_view s) {
    std::size_t at = e.find("...");
    if (at == std::string_view::npos) return e == s;
    if (s.substr(0, at) != e.substr(0, at)) return false;
    for (std::size_t n = at + 1; n <= s.size(); ++n)
        if (elides(e.substr(at + 3), s.substr(n))) return true;
    return false;
}

// The fault of a kind whose message the arguments were read from.
Fault fault_of(FaultKind kind, const Args& args) {
    Fault f;
    f.kind = kind;
    for (const auto& [name, v] : args) {
        if (name == "code") f.code = std::stoll(v);
        else if (name == "text") f.text = v;
        else if (name == "section") f.section = v;
        else if (name == "count") f.count = std::stoll(v);
        else if (name == "stated") f.stated = std::stoll(v);
        else
            for (std::size_t c = 0; c < kClassName.size(); ++c)
                if (v == kClassName[c]) f.cls = static_cast<ValueClass>(c);
    }
    return f;
}

// The examples of a row of the README's table: the texts in backticks of
// its message column, leaving out those in parentheses (the other values
// of an argument). One with "..." leaves out parts of another example.
struct Row {
    std::string line;
    std::vector<std::string> whole, elided;
};

std::vector<Row> readme_rows() {
    std::ifstream in(DXF_README);
    std::string line;
    while (std::getline(in, line) && line != "### Where a file is broken") {}
    while (std::getline(in, line) && line.rfind("| fault | message |", 0) != 0) {}
    std::getline(in, line);  // |---|---|
    std::vector<Row> rows;
    while (std::getline(in, line) && line.rfind("|", 0) == 0) {
        Row row{line, {}, {}};
        std::size_t from = line.find('|', 1) + 1, to = line.rfind('|');
        int depth = 0;
        for (std::size_t i = from; i < to; ++i) {
            if (line[i] == '(') ++depth;
            if (line[i] == ')') --depth;
            if (line[i] != '`') continue;
            std::size_t end = line.find('`', i + 1);
            std::string text = line.substr(i + 1, end - i - 1);
            if (depth == 0) (text.find("...") == std::string::npos ? row.whole : row.elided).push_back(text);
            i = end;
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(Faults, EveryReadmeMessageIsOneOfTheTableAndEveryRowIsInTheReadme) {
    std::vector<Row> rows = readme_rows();
    ASSERT_GE(rows.size(), 10u) << "the README's table of messages was not found";
    std::vector<std::string> samples;  // each template with arguments of its own
    for (const FaultRow& row : kFaultRows) {
        Fault f = make_fault(row.kind, 0, 40, "0,75", ValueClass::real);
        f.section = "ENTITIES";
        f.count = 3;
        f.stated = 4;
        samples.push_back(message(f));
    }
    std::vector<bool> shown(kFaultKinds, false);
    for (const Row& row : rows) {
        EXPECT_FALSE(row.whole.empty() && row.elided.empty()) << "a row without a message: " << row.line;
        for (const std::string& example : row.whole) {
            bool matched = false;
            for (std::size_t k = 0; k < kFaultKinds; ++k) {
                Args args;
                if (!made_by(kFaultRows[k].message, example, args)) continue;
                matched = shown[k] = true;
                // The arguments read back from the example make it again.
                EXPECT_EQ(message(fault_of(kFaultRows[k].kind, args)), example);
            }
            EXPECT_TRUE(matched) << "no fault has the README's message `" << example << "`";
        }
        for (const std::string& example : row.elided) {
            bool matched = false;
            for (std::size_t k = 0; k < kFaultKinds; ++k)
                if (elides(example, samples[k])) matched = shown[k] = true;
            EXPECT_TRUE(matched) << "no fault has the README's message `" << example << "`";
        }
    }
    for (std::size_t k = 0; k < kFaultKinds; ++k)
        EXPECT_TRUE(shown[k]) << "the README's table has no message `" << kFaultRows[k].message << "`";
}

// A policy that lists what it hears, and stops as the run's policy does.
struct Listening final : FaultPolicy {
    std::vector<Fault> heard;
    Action on_fault(const Fault& f) override {
        heard.push_back(f);
        return Action::stop;
    }
};

struct Quiet final : Renderer {
    void begin_drawing(const DrawingInfo&) override {}
    void comment(std::string_view) override {}
    void entity(Section, const Record&) override {}
};

struct Case {
    const char* drawing;
    FaultKind kind;
    long long pos;
};

// Every part of the reading raises its faults as data: the group reader,
// the collector, the section structure and the lead-in of a binary file.
const Case kCases[] = {
    {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n1,5\n", FaultKind::not_real, 8},
    {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 70\n70000\n", FaultKind::value_out_of_range, 8},
    {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\nx\n", FaultKind::code_not_integer, 7},
    {"  0\nSECTION\n  2\nENTITIES\n 85\n", FaultKind::unknown_code, 5},
    {"  0\nSECTION\n  2\nENTITIES\n  8\n0\n", FaultKind::entities_head, 5},
    {"  0\nSECTION\n999\nnote\n", FaultKind::no_section_name, 3},
    {"  0\nSECTION\n  2\nHEADER\n  0\nEOF\n", FaultKind::section_in_section, 5},
    {"  0\nENDSEC\n", FaultKind::endsec_outside, 1},
    {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n", FaultKind::end_in_section, 6},
    {"999\nonly a comment\n", FaultKind::no_section, 2},
    {"  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n 20\n1\n", FaultKind::vertex_before_first, 7},
    {"  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n 90\n2\n 10\n1\n  0\nENDSEC\n", FaultKind::vertex_count, 7},
    {"AutoCAD Binary DXF\r\n", FaultKind::cut_lead_in, 20},
};

TEST(Faults, ThePolicyHearsEachFaultOnceWithItsKindAndPlace) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.drawing);
        auto w = std::make_unique<Workspace>();
        Listening policy;
        w->policy = &policy;
        MemorySource src(k.drawing);
        StringSink sink;
        Stream err(sink);
        Diagnostics diag{err};
        Quiet out;
        EXPECT_EQ(read_drawing("in.dxf", false, src, *w, out, diag), 2);
        ASSERT_EQ(policy.heard.size(), 1u);
        EXPECT_EQ(policy.heard[0].kind, k.kind);
        EXPECT_EQ(policy.heard[0].pos, k.pos);
        std::string sep = k.drawing[0] == 'A' ? ": byte " : ":";
        err.flush();
        EXPECT_EQ(sink.data, "in.dxf" + sep + std::to_string(k.pos) + ": " + message(policy.heard[0]) + "\n");
    }
}

// What a recovering reading takes for a record's name, told byte by byte,
// of a group's text 16 bytes at once, and against the last name taken:
// all alike, whatever bytes follow the text.
TEST(Faults, ARecordNameIsToldAlikeWhateverFollowsIt) {
    const std::pair<std::string, bool> cases[] = {
        {"LINE", true},          {"3DFACE", true},    {"ACAD_PROXY_ENTITY", true}, {"$ACADVER", true},
        {"*MODEL_SPACE", true},  {"X", true},         {"z-9", true},               {"LWPOLYLINE", true},
        {"ACDBDICTIONARYWDFLT", true},                 {"", false},                 {"0", false},
        {"12345", false},        {"-_*$", false},     {"LI NE", false},            {"LINE\r", false},
        {"LINE\xC4", false},     {"1.5", false},      {"@LINE", false},            {"[", false},
        {"ABCDEFGHIJKLMNO\x01", false},               {"ABCDEFGHIJKLMNOP", true},  {"0123456789012345", false},
        {"0123456789012345A", true},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(is_record_name(name), expected) << name;
    // A reading's names in runs, each after every other, so that what it
    // keeps of the last name taken meets every name.
    RecordNames names;
    for (const auto& before : cases) {
        for (const auto& now : cases) {
            for (const std::string& n : {before.first, now.first, now.first}) {
                for (char after : {'\0', 'A', ' ', '\xFF'}) {
                    std::string padded = n + std::string(kTextPad, after);
                    Group g;
                    g.text = std::string_view(padded).substr(0, n.size());
                    EXPECT_EQ(is_record_name_of(g), is_record_name(n)) << n << " followed by " << int(after);
                    EXPECT_EQ(names.ok(g), is_record_name(n)) << n << " after " << before.first;
                }
            }
        }
    }
}

}  // namespace
}  // namespace dxf::modern

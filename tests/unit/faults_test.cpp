// The faults of the modern reading: the README's table of messages against
// the table of fault kinds, and the policy that hears of every fault.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "driver/modern.h"
#include "groups/faults.h"

#ifndef DXF_README
#error DXF_README must name the README
#endif

namespace dxf::modern {
namespace {

std::string escaped(std::string_view literal) {
    std::string s;
    for (char ch : literal) {
        if (std::string_view(".^$|()[]{}*+?\\").find(ch) != std::string_view::npos) s += '\\';
        s += ch;
    }
    return s;
}

// A message template as a pattern, each argument a group, and the names of
// the arguments in their order.
struct Pattern {
    std::regex re;
    std::vector<std::string> args;
};

Pattern pattern_of(std::string_view t) {
    std::string types;
    for (const char* name : kClassName)
        if (*name) types += (types.empty() ? "" : "|") + escaped(name);
    std::string re;
    std::vector<std::string> args;
    for (;;) {
        std::size_t open = t.find('{');
        re += escaped(t.substr(0, open));
        if (open == std::string_view::npos) break;
        std::size_t close = t.find('}', open);
        std::string name(t.substr(open + 1, close - open - 1));
        bool quoted = open > 0 && t[open - 1] == '\'';
        if (name == "code") re += "(-?[0-9]+)";
        else if (name == "text") re += quoted ? "(.*)" : "([^ ]+)";
        else if (name == "section") re += "([^ ]+)";
        else if (name == "type") re += "(" + types + ")";
        else re += "([0-9]+)";  // the counts
        args.push_back(name);
        t.remove_prefix(close + 1);
    }
    return {std::regex(re), args};
}

// The fault of a kind whose message the arguments matched would be.
Fault fault_of(FaultKind kind, const std::vector<std::string>& args, const std::smatch& m) {
    Fault f;
    f.kind = kind;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string v = m[i + 1];
        if (args[i] == "code") f.code = std::stoll(v);
        else if (args[i] == "text") f.text = v;
        else if (args[i] == "section") f.section = v;
        else if (args[i] == "count") f.count = std::stoll(v);
        else if (args[i] == "stated") f.stated = std::stoll(v);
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
    std::vector<Pattern> patterns;
    std::vector<std::string> samples;  // each template with arguments of its own
    for (const FaultRow& row : kFaultRows) {
        patterns.push_back(pattern_of(row.message));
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
                std::smatch m;
                if (!std::regex_match(example, m, patterns[k].re)) continue;
                matched = shown[k] = true;
                // The arguments read back from the example make it again.
                EXPECT_EQ(message(fault_of(kFaultRows[k].kind, patterns[k].args, m)), example);
            }
            EXPECT_TRUE(matched) << "no fault has the README's message `" << example << "`";
        }
        for (const std::string& example : row.elided) {
            std::string re;
            std::string_view e = example;
            for (std::size_t at; (at = e.find("...")) != std::string_view::npos; e.remove_prefix(at + 3))
                re += escaped(e.substr(0, at)) + ".+";
            re += escaped(e);
            bool matched = false;
            for (std::size_t k = 0; k < kFaultKinds; ++k)
                if (std::regex_match(samples[k], std::regex(re))) matched = shown[k] = true;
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

}  // namespace
}  // namespace dxf::modern

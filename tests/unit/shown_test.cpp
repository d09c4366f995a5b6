// TEXT and MTEXT values as shown: the codes, and an MTEXT fed in parts
// giving what it gives whole, wherever the parts are cut.
#include "entities/modern/shown.h"

#include <gtest/gtest.h>

namespace dxf::modern {
namespace {

struct Shown {
    const char* in;
    const char* out;
};

// Both MTEXT tests run over these rows, so a new row is also tried at every cut. In the fourth,
// the run after %%c reads as %%% (one percent sign), %%u (nothing) and a bare %% kept as it is,
// giving three signs.
constexpr Shown kMtext[] = {
    {"a\\Pb", "a\nb"},
    {"{\\fArial|b1;bold} \\H2.5x;big", "bold big"},
    {"\\S1^2; \\S3#4;", "1/2 3/4"},
    {"%%d%%p%%c%%%%%u%%", "\xC2\xB0\xC2\xB1\xE2\x8C\x80%%%"},
    {"100%%", "100%%"},
    {"%%x", "%%x"},
    {"^J^I^ ", "\n ^"},
    {"end^", "end^"},
    {"\\\\ \\{ \\} \\~", "\\ { } \xC2\xA0"},
    {"\\Lunder\\l \\xc4 \\", "under \\xc4 \\"},
    {"\\M+1A2B3x", "x"},
    {"\\M+12", "+12"},
    {"\\Mx", "x"},
    {"\\Aunclosed", ""},
};

TEST(Shown, MtextCodes) {
    for (const Shown& c : kMtext) {
        std::string out;
        mtext_shown(out, c.in);
        EXPECT_EQ(out, c.out) << c.in;
    }
}

TEST(Shown, MtextInPartsIsMtextWhole) {
    for (const Shown& c : kMtext) {
        std::string_view in = c.in;
        // The bound is inclusive, so the first and the last cut each feed one empty part.
        for (std::size_t cut = 0; cut <= in.size(); ++cut) {
            MtextShown m;
            std::string out;
            m.feed(in.substr(0, cut), out);
            m.feed(in.substr(cut), out);
            // A trailing "^" or "%%" may still begin a code, so only the end of input settles it.
            m.finish(out);
            EXPECT_EQ(out, c.out) << c.in << " cut at " << cut;
        }
    }
}

TEST(Shown, TextCodes) {
    std::string out;
    // Braces and \P are codes in MTEXT only and stay literal here; dropping %%u%%o leaves the two
    // spaces around it.
    text_shown(out, "%%d %%P %%c %%% %%u%%o 5%% {\\P}");
    EXPECT_EQ(out, "\xC2\xB0 \xC2\xB1 \xE2\x8C\x80 %  5%% {\\P}");
}

}  // namespace
}  // namespace dxf::modern

// The strings of TEXT and MTEXT as a DXF program shows them, from their
// decoded UTF-8: the %% codes read, and in an MTEXT its formatting codes
// and braces dropped, \P a new line. The picture draws this text and
// --json writes it, so that the two agree.
#pragma once

#include <string>
#include <string_view>

namespace dxf::modern {

// A TEXT value as shown: %%d, %%p, %%c and %%% as degree, plus-minus,
// diameter and percent, the underline and overline switches dropped.
void text_shown(std::string& out, std::string_view s);

// An MTEXT value as shown, fed in parts of any length so that a huge one
// needs no second copy: a code cut between two parts is read whole.
// Formatting codes and braces are dropped, \P a new line, a stacked
// fraction shown as a/b, the %% codes as in a TEXT; a backslash before
// anything else is shown.
class MtextShown {
public:
    void feed(std::string_view s, std::string& out);
    // The input has ended: what a code cut short holds is shown as it is.
    void finish(std::string& out);

private:
    enum class At : unsigned char { text, percent, percent2, caret, backslash, m, m_plus, stack, skip };
    void put(char c, std::string& out);
    At at_ = At::text;
    std::string held_;  // the "+NXXXX" of a \M+NXXXX, until it is whole
};

// A whole MTEXT value as shown.
void mtext_shown(std::string& out, std::string_view s);

}  // namespace dxf::modern

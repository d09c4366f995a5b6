// The kind table's lookup: every name of a row finds its kind, and a name
// that differs in a byte, its case or its length finds none.
#include <gtest/gtest.h>

#include <string>

#include "entities/modern/kinds.h"

namespace dxf::modern {
namespace {

Kind lookup(const std::string& name) { return kind_of(kind_key(name), name); }

TEST(Kinds, EveryNameFindsItsKindAndNoNearMiss) {
    for (const KindRow& row : kKinds) {
        if (row.kind == Kind::other) continue;
        std::string name(row.name);
        SCOPED_TRACE(name);
        EXPECT_EQ(lookup(name), row.kind);
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        for (const std::string& miss : {lower, name + " ", " " + name, name.substr(0, name.size() - 1),
                                        name + name.back(), std::string(1, '\0') + name.substr(1)}) {
            if (miss == name) continue;
            EXPECT_EQ(lookup(miss), Kind::other) << '"' << miss << '"';
        }
    }
    // Long names agree with a row in their first seven bytes and length.
    EXPECT_EQ(lookup("LWPOLYLINF"), Kind::other);
    EXPECT_EQ(lookup("DIMENSIOX"), Kind::other);
    EXPECT_EQ(lookup(""), Kind::other);
}

}  // namespace
}  // namespace dxf::modern

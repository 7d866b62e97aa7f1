#include <gtest/gtest.h>

#include <string>

#include "common/core/LineAppend.h"
#include "common/core/TextFile.h"

namespace {

// Appending a line gives the bytes JoinLines writes for it, whatever the
// length of the line and wherever a line end or a non-ASCII character stands
// in it (the plain-line test reads eight bytes at a time).
TEST(LineAppend, SameBytesAsJoinLines) {
    const std::string specials[] = {"\r", "\n", "\xC3\xA9" /* é */, "\xE2\x82\xAC" /* € */, "\xFF", "\x7F"};
    for (std::size_t n = 0; n <= 20; ++n) {
        const std::string plain(n, 'a');
        for (const std::string& special : specials) {
            for (std::size_t at = 0; at <= n; ++at) {
                const std::string line = plain.substr(0, at) + special + plain.substr(at);
                std::string out = "head\r\n";
                common::AppendLineBytes(out, line);
                EXPECT_EQ(out, "head\r\n" + common::JoinLines({line})) << n << ' ' << at;
            }
        }
        std::string out;
        common::AppendLineBytes(out, plain);
        EXPECT_EQ(out, plain + "\r\n");
    }
}

}  // namespace

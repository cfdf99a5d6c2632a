// The bytes of groups: numbers in their shortest form whichever way they are formatted, and a
// section far larger than one piece of the buffer in the order it was written.

#include "host/dxf/group_writer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>

namespace {

using host::dxf::GroupWriter;

// Called without a format or a precision, `to_chars` gives the fewest characters that read back as
// the same double. It writes no terminating zero, so the string ends at the pointer it returns.
std::string Shortest(double value) {
    char digits[32];
    return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

TEST(GroupWriter, RealsAreWrittenInTheirShortestForm) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    // Whole numbers stand on both sides of 100'000, where the shortest form changes: 99'999 stays
    // "99999", but 100'000 becomes "1e+05", one character less than its digits. 123'456 has no
    // such gain and keeps its digits.
    const double values[] = {1,        -1,
                             7,        42,
                             359,      1500,
                             -1201,    99'999,
                             -99'999,  100'000,
                             -1e5,     1e6,
                             123'456,  2147483648.0,
                             -2.5e10,  0.5,
                             -0.1,     1.1,
                             99'999.5, 1e-7,
                             1e21,     3e300,
                             kLargest, -kLargest,
                             1.0 / 3,  4503599627370497.0};
    for (const double value : values) {
        GroupWriter out(true);
        out.Real(10, value);
        EXPECT_EQ(out.Bytes(), " 10\n" + Shortest(value) + '\n') << Shortest(value);
    }
    // `Shortest` cannot judge these: `to_chars` would give "-0" for the negative zero and a word
    // for the NaN, where the file is to have a plain 0.
    for (const double zero : {0.0, -0.0, std::numeric_limits<double>::quiet_NaN()}) {
        GroupWriter out(true);
        out.Real(40, zero);
        EXPECT_EQ(out.Bytes(), " 40\n0\n");
    }
}

TEST(GroupWriter, HandlesAreInUpperCaseWithoutLeadingZeros) {
    // Zero still needs its one digit, a zero inside or at the end of a number stays, and the last
    // two values need more than 32 bits.
    const std::pair<std::uint64_t, const char*> handles[] = {
        {0, "0"},
        {1, "1"},
        {0xF, "F"},
        {0x10, "10"},
        {0x2F, "2F"},
        {0xABCDEF, "ABCDEF"},
        {0x1000000000, "1000000000"},
        {~std::uint64_t(0), "FFFFFFFFFFFFFFFF"}};
    for (const auto& [value, text] : handles) {
        GroupWriter out(true);
        out.Handle(5, AcDbHandle(value));
        EXPECT_EQ(out.Bytes(), std::string("  5\n") + text + '\n');
    }
}

TEST(GroupWriter, ASectionLargerThanItsPiecesKeepsItsOrder) {
    constexpr int kGroups = 300'000;  // some megabytes
    GroupWriter out(true);
    std::string expected;
    const QString longText(5'000, u'x');  // divided over lines, longer than the first pieces
    GroupWriter alone(true);
    alone.Text(1, longText);
    // The long text comes at i = 1, 50'001 and so on to 250'001, six times among the short groups.
    // Its expected bytes are those that a writer of its own gives for it.
    for (int i = 0; i < kGroups; ++i) {
        out.Integer(90, i);
        expected += " 90\n" + std::to_string(i) + '\n';
        if (i % 50'000 == 1) {
            out.Text(1, longText);
            expected += alone.Bytes();
        }
    }
    // With fewer pieces the comparison below would say little about the order in which they are
    // joined.
    EXPECT_GT(out.Pieces().size(), 2u);
    EXPECT_EQ(out.Bytes(), expected);
}

}  // namespace

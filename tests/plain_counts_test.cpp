#include "core/support/plain_counts.h"

#include "support/qt_printing.h"

#include <gtest/gtest.h>

namespace {

// Only exactly one takes the singular; none and many take the plural.
TEST(PlainCounts, NounAndVerbAgreeWithTheirNumber)
{
    const struct {
        int count;
        const char* counted;
        const char* verb;
    } cases[] = {{0, "0 words", "are"}, {1, "1 word", "is"}, {2, "2 words", "are"}, {21, "21 words", "are"}};
    for (const auto& c : cases) {
        EXPECT_EQ(plain_counts::counted(c.count, QStringLiteral("word"), QStringLiteral("words")), c.counted);
        EXPECT_EQ(plain_counts::is_or_are(c.count), c.verb) << c.count;
    }
}

}  // namespace

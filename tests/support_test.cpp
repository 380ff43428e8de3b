// Tests of the support facilities: the checked subscript, error and randint.
#include "support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Vector, SubscriptReturnsElementsInRange)
{
    Vector<int> v{10, 20, 30};
    EXPECT_EQ(v[0], 10);
    EXPECT_EQ(v[2], 30);
    // Reading through a const reference picks the const overload of the subscript; the plain v
    // picks the other one.
    const Vector<int>& cv = v;
    EXPECT_EQ(cv[1], 20);
    v[1] = 21;
    EXPECT_EQ(v.at(1), 21);
}

TEST(Vector, SubscriptOutOfRangeThrowsWithIndexAndMessage)
{
    struct Case {
        const char* name;
        int size;
        int index;
        const char* message;
    };
    // Each message is the prefix plus the index in decimal. The far negative index is written as a
    // subtraction because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {"one past the end", 3, 3, "Range error: 3"},
        {"negative", 3, -1, "Range error: -1"},
        {"far negative", 3, -2147483647 - 1, "Range error: -2147483648"},
        {"empty", 0, 0, "Range error: 0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Parentheses make this a count of elements; braces could be taken as a list holding one
        // value.
        Vector<int> v(static_cast<size_t>(k.size));
        const Vector<int>& cv = v;
        for (bool constant : {false, true}) {
            try {
                // The casts to void discard the element and give both branches one type. Reaching
                // the next line means nothing was thrown.
                constant ? (void)cv[k.index] : (void)v[k.index];
                ADD_FAILURE() << "no Range_error";
            } catch (const Range_error& e) {
                EXPECT_EQ(e.index, k.index);
                EXPECT_STREQ(e.what(), k.message);
            }
        }
    }
}

TEST(Vector, RangeErrorIsAnOutOfRange)
{
    Vector<int> v;
    EXPECT_THROW((void)v[5], std::out_of_range);
    // at keeps std::vector's own check and exception.
    try {
        (void)v.at(5);
        ADD_FAILURE() << "no exception from at";
    } catch (const Range_error&) {
        // This handler has to come before the std::out_of_range one, which would also catch a
        // Range_error and let the test pass.
        ADD_FAILURE() << "at threw Range_error";
    } catch (const std::out_of_range&) {
    }
}

TEST(Error, ThrowsRuntimeErrorWithExactlyTheMessage)
{
    try {
        error("bad axis length");
        ADD_FAILURE() << "error returned";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "bad axis length");
    }
}

TEST(Randint, StaysWithinBothBoundsAndReachesThem)
{
    std::set<int> seen;
    // With even draws, the chance that one of six values never turns up is about (5/6)^2000,
    // practically zero.
    for (int i = 0; i < 2000; ++i) {
        int r = randint(5);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 5);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 6u) << "every value 0..5 should appear in 2000 draws";

    // Equal bounds leave a single possible value.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(randint(7, 7), 7);
    for (int i = 0; i < 1000; ++i) {
        int r = randint(-3, 2);
        ASSERT_GE(r, -3);
        ASSERT_LE(r, 2);
    }
}

}  // namespace

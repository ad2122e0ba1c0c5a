/*
 * Checks that delegates compare, hash and call correctly for member functions, free functions and
 * closures. Equality is what lets a newly built delegate stand for one stored earlier, for example
 * to find it again in a set.
 */
#include "core/Delegate.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

// Tick adds and Other subtracts, so calling the wrong one changes the total.
struct Target {
    int hits = 0;
    void Tick(int n) { hits += n; }
    void Other(int n) { hits -= n; }
};

int gFree = 0;
void FreeTick(int n) {
    gFree += n;
}
void FreeOther(int n) {
    gFree -= n;
}

using Callback = Delegate<void(int)>;

}  // namespace

TEST(Delegate, EqualityFollowsTargetAndFunction) {
    Target a, b;
    EXPECT_EQ(Callback(&a, &Target::Tick), Callback(&a, &Target::Tick));
    EXPECT_NE(Callback(&a, &Target::Tick), Callback(&b, &Target::Tick));
    EXPECT_NE(Callback(&a, &Target::Tick), Callback(&a, &Target::Other));
    EXPECT_EQ(Callback(&FreeTick), Callback(&FreeTick));
    EXPECT_NE(Callback(&FreeTick), Callback(&FreeOther));
    EXPECT_NE(Callback(&FreeTick), Callback(&a, &Target::Tick));
    EXPECT_EQ(Callback(), Callback(nullptr));
    EXPECT_FALSE(Callback());

    // Two closures are different even with the same code; copies are equal.
    int seen = 0;
    Callback c1([&seen](int n) { seen += n; });
    Callback c2([&seen](int n) { seen += n; });
    Callback copy = c1;
    EXPECT_EQ(c1, copy);
    EXPECT_NE(c1, c2);
}

TEST(Delegate, InvokesAndHashesConsistentlyWithEquality) {
    Target a;
    Callback{&a, &Target::Tick}(3);
    Callback{&a, &Target::Other}(1);
    // 3 added by Tick, then 1 taken off by Other.
    EXPECT_EQ(a.hits, 2);
    Callback{&FreeTick}(5);
    // gFree is never reset; it is exactly 5 because FreeTick is called just once in this file.
    EXPECT_EQ(gFree, 5);

    std::unordered_set<Callback, Callback::Hasher> set;
    set.insert(Callback(&a, &Target::Tick));
    set.insert(Callback(&a, &Target::Tick));
    set.insert(Callback(&FreeTick));
    // The second insert equals the first and must hash the same, or the set would hold three.
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.count(Callback(&a, &Target::Tick)), 1u);
}

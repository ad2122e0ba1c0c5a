/*
 * Exercises a bounded pool that creates objects on demand, lends them as raw pointers and keeps
 * ownership itself. Objects come back by pointer or by key, are reset on return, and may trigger a
 * shrink to the minimum. The tests steer the number of objects and of those in use to either side
 * of each limit. They then check the counts, the disposals and the log.
 */
#include "core/ObjectPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/LogCapture.h"

namespace {

struct Item : IPooledObjSupporter, IDisposable {
    // Shared by the items of every pool, so a test has to zero it before counting.
    static inline int disposed = 0;
    int value = 0;
    int resets = 0;
    void Reset() override {
        value = 0;
        ++resets;
    }
    void Dispose() override { ++disposed; }
};

std::unique_ptr<ObjectPool<Item>> MakePool(int min, int max) {
    auto pool = std::make_unique<ObjectPool<Item>>();
    pool->Initialize([] { return std::make_unique<Item>(); }, "Item", min, max);
    return pool;
}

}  // namespace

TEST(ObjectPool, InitializeRaisesBoundsAndComputesShrinkPoint) {
    // Bounds of 0 and 1 are raised to 1 and 2. The shrink point comes out one below the minimum in
    // both pools: 0 for a minimum of 1, and 19 for 20.
    auto tinyPtr = MakePool(0, 1);
    auto& tiny = *tinyPtr;
    EXPECT_EQ(tiny.MinObjCount(), 1);
    EXPECT_EQ(tiny.MaxObjCount(), 2);
    EXPECT_EQ(tiny.ShrinkPoint(), 0);
    auto timersPtr = MakePool(20, 512);
    auto& timers = *timersPtr;
    EXPECT_EQ(timers.ShrinkPoint(), 19);
    EXPECT_EQ(timers.CurObjCount(), 0);  // nothing made in advance
}

TEST(ObjectPool, FullPoolRentsNothingAndMakesNoMore) {
    auto poolPtr = MakePool(1, 5);
    auto& pool = *poolPtr;
    for (int i = 0; i < 5; ++i) ASSERT_NE(pool.RentObject(), nullptr);
    EXPECT_EQ(pool.RentObject(), nullptr);
    EXPECT_EQ(pool.CurObjCount(), 5);
}

TEST(ObjectPool, RentsIdleObjectsInCreationOrderAndResetsOnGiveBack) {
    auto poolPtr = MakePool(1, 5);
    auto& pool = *poolPtr;
    Item* a = pool.RentObject();
    Item* b = pool.RentObject();
    a->value = 3;
    // Given back in the opposite order on purpose: a still comes out first below, so creation
    // order decides and not the order of return.
    pool.GiveBackObject(b);
    pool.GiveBackObject(a);
    EXPECT_EQ(a->value, 0);
    EXPECT_EQ(a->resets, 1);
    EXPECT_EQ(pool.RentObject(), a);
    EXPECT_EQ(pool.RentObject(), b);
    pool.GiveBackObject(12345);  // unknown key: ignored
    EXPECT_EQ(pool.CurObjCount(), 2);
}

TEST(ObjectPool, ShrinksToMinimumOnlyAboveThresholdAndBelowShrinkPoint) {
    struct Case {
        int objects;
        int inUseAfter;
        int expected;
    };
    // Shrinking needs more than 266 objects, which is midway between 20 and 512, and fewer than 19
    // in use. 267 with 18 in use drops to 20; 266 objects, or 19 in use, change nothing.
    for (Case c : {Case{267, 18, 20}, Case{266, 18, 266}, Case{300, 19, 300}, Case{300, 18, 20}}) {
        auto poolPtr = MakePool(20, 512);
        auto& pool = *poolPtr;
        std::vector<Item*> rented;
        for (int i = 0; i < c.objects; ++i) rented.push_back(pool.RentObject());
        // Give back the newest ones first, down to one more than the target in-use count.
        for (int i = c.objects - 1; i > c.inUseAfter; --i) pool.GiveBackObject(rented[i]);
        // One more than the target is still in use, so in the shrinking cases 19 are out and
        // nothing has been destroyed yet.
        ASSERT_EQ(pool.CurObjCount(), c.objects);
        Item::disposed = 0;
        pool.GiveBackObject(rented[static_cast<std::size_t>(c.inUseAfter)]);
        EXPECT_EQ(pool.CurObjCount(), c.expected) << c.objects << " objects, " << c.inUseAfter;
        EXPECT_EQ(Item::disposed, c.objects - c.expected);
        // The objects still in use are never destroyed.
        for (int i = 0; i < c.inUseAfter; ++i) {
            // A key of 0 or more shows that the pool still knows the object.
            EXPECT_GE(pool.KeyOf(rented[static_cast<std::size_t>(i)]), 0);
        }
    }
}

TEST(ObjectPool, DeferredDestroyKeepsObjectsAliveUntilFlushed) {
    auto poolPtr = MakePool(20, 512);
    auto& pool = *poolPtr;
    std::vector<Item*> rented;
    for (int i = 0; i < 267; ++i) rented.push_back(pool.RentObject());
    // Leaves objects 0 to 18 in use, which is 19 and just too many for a shrink.
    for (int i = 266; i > 18; --i) pool.GiveBackObject(rented[static_cast<std::size_t>(i)]);
    // Must be on before the next return, because that one brings the use down to 18 and sets off
    // the shrink: 267 - 20 = 247 objects are retired instead of destroyed.
    pool.SetDeferDestroy(true);
    pool.GiveBackObject(rented[18]);
    EXPECT_EQ(pool.CurObjCount(), 20);
    EXPECT_EQ(pool.RetiredCount(), 247);
    rented[18]->value = 5;  // still alive while deferred
    // Switching the delay off also flushes the retired objects, so pointers to them must not be
    // used from here on.
    pool.SetDeferDestroy(false);
    EXPECT_EQ(pool.RetiredCount(), 0);
}

TEST(ObjectPool, FailingConstructionIsLoggedAndCapsThePool) {
    ObjectPool<Item> pool;
    int made = 0;
    int useOut = 0;
    CallBackObjPool onUseOut([&useOut] { ++useOut; });
    pool.AddMemoryUseOut(onUseOut);
    pool.Initialize(
        [&made]() -> std::unique_ptr<Item> {
            // Two objects succeed and the third attempt throws. The pool catches this, hands out
            // null and lowers both bounds from 5 and 10 to the 2 objects it has.
            if (made == 2) throw std::runtime_error("no memory");
            ++made;
            return std::make_unique<Item>();
        },
        "Item", 5, 10);
    engine::LogCapture log;
    EXPECT_NE(pool.RentObject(), nullptr);
    EXPECT_NE(pool.RentObject(), nullptr);
    EXPECT_EQ(pool.RentObject(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ObjectPool Item used out!!!!!no memory"));
    EXPECT_EQ(pool.MaxObjCount(), 2);
    EXPECT_EQ(pool.MinObjCount(), 2);
    EXPECT_EQ(useOut, 1);
    EXPECT_EQ(pool.RentObject(), nullptr);
    EXPECT_EQ(useOut, 1);  // never tries to grow again
    EXPECT_EQ(pool.PrintPoolStatus(), "Object Type:Item -> (Current:2/Idle:0/Max:2)");
}

TEST(ObjectPool, IsIdleOfUnknownKeyLogs) {
    auto poolPtr = MakePool(1, 4);
    auto& pool = *poolPtr;
    engine::LogCapture log;
    // False is also what an object in use would give, so only the log tells an unknown key apart.
    EXPECT_FALSE(pool.isIdle(99));
    EXPECT_TRUE(
        log.Contains("Found Object not in pool when you want to check this object is idle in pool >_<"));
}

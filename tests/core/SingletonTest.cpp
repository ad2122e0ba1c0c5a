#include "core/Singleton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestDriver.h"

namespace {

int gMade = 0;

class CountedManager : public Singleton<CountedManager> {
public:
    CountedManager() { ++gMade; }
    int value = 7;
};

}  // namespace

TEST(Singleton, MadeOnFirstReadThenDirectConstructionThrowsWithItsMessage) {
    engine::TestDriver driver;  // no instance left from an earlier test
    // Nothing made before the first read.
    EXPECT_EQ(ProcessInstance<CountedManager>::Existing(), nullptr);
    const int madeBefore = gMade;
    try {
        CountedManager direct;
        FAIL() << "direct construction must throw";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "You have tried to create a new singleton class where you should have instanced it. "
                  "Replace your \"new class()\" with \"class.Instance\"");
    }
    // The failed direct construction brought the one instance into being.
    EXPECT_EQ(gMade, madeBefore + 1);
    CountedManager& a = CountedManager::Instance();
    CountedManager& b = CountedManager::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.value, 7);
    EXPECT_EQ(gMade, madeBefore + 1);
    EXPECT_THROW(CountedManager(), std::logic_error);
    EXPECT_EQ(&CountedManager::Instance(), &a);
}

namespace {

int gDestroyed = 0;

class FreshManager : public Singleton<FreshManager> {
public:
    ~FreshManager() { ++gDestroyed; }
    int value = 7;
};

}  // namespace

// Tests start from fresh managers: the test driver drops the old one, and the next read makes a new
// one with its defaults.
TEST(Singleton, TheTestDriverStartsEachManagerAfresh) {
    engine::TestDriver first;
    FreshManager::Instance().value = 99;
    const int destroyedBefore = gDestroyed;
    engine::TestDriver second;
    EXPECT_EQ(gDestroyed, destroyedBefore + 1);
    EXPECT_EQ(FreshManager::Instance().value, 7);
}

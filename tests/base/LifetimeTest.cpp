#include "base/Utils.Lifetime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// A chooser keeps the row's handler after the row is gone; the handler must then do nothing, and a
// caller that destroyed the owner from inside a handler must learn it before touching a member.
TEST(Lifetime, GuardedHandlersAndWitnessesOutliveTheOwnerSafely)
{
    int calls = 0;
    std::function<void(int)> handler;
    std::optional<TLifetime::TWitness> witness;
    {
        auto owner = std::make_unique<TLifetime>();
        handler = owner->Guard([&calls](int Value) { calls += Value; });
        witness = owner->Witness();
        handler(2);
        EXPECT_EQ(calls, 2);
        EXPECT_TRUE(witness->OwnerAlive());
        owner->End();
        handler(5);
        EXPECT_EQ(calls, 2) << "a handler ran after the owner ended";
        EXPECT_FALSE(witness->OwnerAlive());
    }
    // The owner is destroyed now; what it handed out still answers.
    handler(7);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(witness->OwnerAlive());

    auto destroyed = std::make_unique<TLifetime>();
    const TLifetime::TWitness last = destroyed->Witness();
    destroyed.reset();
    EXPECT_FALSE(last.OwnerAlive()) << "the destructor alone ends the lifetime";
}

} // namespace

#pragma once

#include <memory>
#include <utility>

// Whether an object still lives, for code that calls out of it (a handler may destroy it) and for
// callbacks it hands to others that may outlive it. The owner keeps one as a member and ends it
// first thing in its destructor.
class TLifetime {
public:
    // Kept by a caller or a callback; tells whether the owner still lives.
    class TWitness {
    public:
        bool OwnerAlive() const { return *FAlive; }

    private:
        friend class TLifetime;
        explicit TWitness(std::shared_ptr<const bool> Alive)
            : FAlive(std::move(Alive))
        {
        }
        std::shared_ptr<const bool> FAlive;
    };

    TLifetime() = default;
    ~TLifetime() { End(); }
    TLifetime(const TLifetime&) = delete;
    TLifetime& operator=(const TLifetime&) = delete;

    // The owner is going; every witness sees it from now on.
    void End() { *FAlive = false; }
    TWitness Witness() const { return TWitness(FAlive); }
    // Handler, doing nothing once the owner is gone.
    template <typename F> auto Guard(F Handler) const
    {
        return [witness = Witness(), Handler = std::move(Handler)](auto&&... Args) {
            if (witness.OwnerAlive())
                Handler(std::forward<decltype(Args)>(Args)...);
        };
    }

private:
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

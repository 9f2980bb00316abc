#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orvane
{
// A subscriber's hold on a topic. The handler it was given runs until the subscription is reset or
// destroyed, never after; a subscription that outlives its topic just has nothing left to end.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> endSubscription) : end(std::move(endSubscription)) {}
    Subscription(Subscription&& other) noexcept : end(std::exchange(other.end, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other)
        {
            reset();
            end = std::exchange(other.end, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset()
    {
        if (auto ending = std::exchange(end, nullptr))
            ending();
    }

private:
    std::function<void()> end;
};

// One kind of news the pages give one another (a key range changed, a note sounds...). Whoever has
// the news publishes it; every current subscriber hears it at once, in the order they subscribed.
// Handlers may subscribe or end subscriptions while a publish runs: one that ends before its turn
// is not called.
template <typename... Args> class Topic
{
public:
    using Handler = std::function<void(Args...)>;

    Topic() = default;
    Topic(const Topic&) = delete;
    Topic& operator=(const Topic&) = delete;

    [[nodiscard]] Subscription subscribe(Handler handler)
    {
        auto subscriber = std::make_shared<Subscriber>(Subscriber{std::move(handler), true});
        subscribers->push_back(subscriber);
        return Subscription(
            [list = std::weak_ptr<Subscribers>(subscribers), subscriber]
            {
                subscriber->active = false;
                if (auto current = list.lock())
                    current->erase(std::remove(current->begin(), current->end(), subscriber), current->end());
            });
    }

    void publish(Args... args) const
    {
        const Subscribers hearing = *subscribers;
        for (const auto& subscriber : hearing)
            if (subscriber->active)
                subscriber->handler(args...);
    }

private:
    struct Subscriber
    {
        Handler handler;
        bool active;
    };
    using Subscribers = std::vector<std::shared_ptr<Subscriber>>;

    std::shared_ptr<Subscribers> subscribers = std::make_shared<Subscribers>();
};
} // namespace orvane

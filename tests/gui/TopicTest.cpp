/*
 * These tests cover Topic and Subscription. publish calls each live handler with its arguments, in
 * the order the handlers subscribed. A handler stops being called once its Subscription is
 * destroyed, reset or replaced, even when that happens during a publish. A moved Subscription
 * follows its new holder, and a Subscription that outlives its Topic still releases its handler.
 */
#include "editor/Topic.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvane
{
namespace
{
TEST(Topic, ReachesEverySubscriberInOrderWithTheNews)
{
    Topic<int, bool> topic;
    std::vector<std::string> heard;
    const auto first = topic.subscribe(
        [&](int note, bool on) { heard.push_back("first " + std::to_string(note) + (on ? " on" : " off")); });
    const auto second =
        topic.subscribe([&](int note, bool on)
                        { heard.push_back("second " + std::to_string(note) + (on ? " on" : " off")); });

    topic.publish(60, true);
    topic.publish(61, false);

    EXPECT_EQ(heard,
              (std::vector<std::string>{"first 60 on", "second 60 on", "first 61 off", "second 61 off"}));
}

TEST(Topic, AnEndedSubscriptionIsNotCalledAgain)
{
    Topic<> topic;
    std::vector<std::string> heard;
    auto kept = topic.subscribe([&] { heard.push_back("kept"); });
    // Destroying the optional's contents ends this one, while reset below ends its own
    // Subscription directly; both must stop the handler.
    std::optional<Subscription> destroyed = topic.subscribe([&] { heard.push_back("destroyed"); });
    auto reset = topic.subscribe([&] { heard.push_back("reset"); });

    destroyed.reset();
    reset.reset();
    topic.publish();

    EXPECT_EQ(heard, std::vector<std::string>{"kept"});
}

TEST(Topic, ASubscriberDestroyedDuringAPublishBeforeItsTurnIsNotCalled)
{
    Topic<> topic;
    std::vector<std::string> heard;
    std::optional<Subscription> later;
    const auto earlier = topic.subscribe(
        [&]
        {
            heard.push_back("earlier");
            later.reset(); // as when a handler closes the page that subscribed after it
        });
    later = topic.subscribe([&] { heard.push_back("later"); });

    topic.publish();
    // The second publish shows that the ended subscription stays gone.
    topic.publish();

    EXPECT_EQ(heard, (std::vector<std::string>{"earlier", "earlier"}));
}

TEST(Topic, AMovedSubscriptionStaysWithItsNewHolder)
{
    Topic<> topic;
    int calls = 0;
    Subscription holder;
    {
        auto original = topic.subscribe([&] { ++calls; });
        holder = std::move(original);
    } // the moved-from original ends nothing
    topic.publish();
    EXPECT_EQ(calls, 1);

    holder = topic.subscribe([&] { calls += 10; }); // replacing ends the first subscription
    topic.publish();
    EXPECT_EQ(calls, 11);
}

TEST(Topic, ASubscriptionMayOutliveItsTopicAndStillReleasesItsHandler)
{
    const auto handlerState = std::make_shared<int>(0);
    Subscription outliving;
    {
        Topic<int> topic;
        // The lambda holds a copy of handlerState, so the use count is two while the handler is
        // kept.
        outliving = topic.subscribe([handlerState](int value) { *handlerState = value; });
    }
    outliving.reset();
    // A count of one shows that reset dropped the handler's copy, even though its topic was
    // already destroyed.
    EXPECT_EQ(handlerState.use_count(), 1);
}
} // namespace
} // namespace orvane

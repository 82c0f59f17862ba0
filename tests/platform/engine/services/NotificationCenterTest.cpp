/*
 * Checks how posts reach registered observers: in registration order, filtered by name and
 * optionally by object, and with the list changing while a post is running. Recorders append to
 * one shared journal, so a single comparison shows who was notified, in what order and whether an
 * object came along. Registrations that cannot be delivered are logged and dropped.
 */
#include "engine/services/NotificationCenter.h"

#include "ServicesFixture.h"

#include <functional>

using engine::NotificationCenter;
using engine::Ref;

namespace {

// An observer that writes "<name>:<object>" into a shared journal and can run an action when
// it is notified.
class Recorder : public Ref {
public:
    Recorder(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}

    void onNotified(Ref* object) {
        // Written before the action runs, so an observer that removes itself inside its action
        // still appears in the journal.
        journal_.push_back(name_ + (object ? ":object" : ":null"));
        if (action) {
            action();
        }
    }

    std::function<void()> action;

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

} // namespace

class NotificationCenterTest : public ServicesTest {
protected:
    // The default null object means no filter: the recorder hears every post of that name,
    // whatever object it carries.
    void observe(Recorder& recorder, const std::string& name, Ref* object = nullptr) {
        center()->addObserver(&recorder, engine::callfuncOSelector(&Recorder::onNotified), name, object);
    }
    NotificationCenter* center() { return NotificationCenter::getInstance(); }

    // Must stay above the recorders, which keep a reference to it and have to be destroyed first.
    std::vector<std::string> journal;
    Recorder a{"a", journal};
    Recorder b{"b", journal};
    Recorder c{"c", journal};
};

TEST_F(NotificationCenterTest, PostReachesObserversOfTheNameInRegistrationOrder) {
    observe(b, "NOTIFICATION_COINS_NUM_CHANGE");
    observe(a, "NOTIFICATION_COINS_NUM_CHANGE");
    observe(c, "NOTIFICATION_SHAREBUTTON_ENABLE");
    observe(a, "NOTIFICATION_COINS_NUM_CHANGE"); // already observing: not added twice

    center()->postNotification("NOTIFICATION_COINS_NUM_CHANGE");
    EXPECT_EQ(journal, (std::vector<std::string>{"b:null", "a:null"}));
}

TEST_F(NotificationCenterTest, ObserverWithAnObjectOnlyHearsPostsOfThatObject) {
    Recorder sender{"sender", journal};
    Recorder other{"other", journal};
    observe(a, "N", &sender);
    observe(b, "N");

    // The first two posts carry another object and none at all, so only the unfiltered b hears
    // them. The third carries the sender and reaches a and then b, which gives four entries.
    center()->postNotification("N", &other);
    center()->postNotification("N");
    center()->postNotification("N", &sender);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:object", "b:null", "a:object", "b:object"}));
}

TEST_F(NotificationCenterTest, RemovalDuringAPostIsSafeAndTakesEffectAtOnce) {
    observe(a, "N");
    observe(b, "N");
    observe(c, "N");
    // a removes itself and c; b registers d, which only hears later posts.
    Recorder d{"d", journal};
    // The center must cope with losing the registration it is calling right now as well as one it
    // has not reached yet. c is still due in this post but must be skipped.
    a.action = [&] {
        center()->removeObserver(&a, "N");
        center()->removeAllObservers(&c);
    };
    b.action = [&] { observe(d, "N"); };

    center()->postNotification("N");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:null", "b:null"}));

    journal.clear();
    // Otherwise b would try to register d again during the second post. Now only b and d are left,
    // in the order they were registered.
    b.action = nullptr;
    center()->postNotification("N");
    EXPECT_EQ(journal, (std::vector<std::string>{"b:null", "d:null"}));
}

TEST_F(NotificationCenterTest, ObserverRemovingEverythingDuringAPostStopsTheRest) {
    observe(a, "N");
    observe(b, "N");
    observe(b, "M");
    // The count of 2 covers b's registrations for both N and M: this removal goes by target across
    // all names, so b is also skipped in the running post.
    a.action = [&] { EXPECT_EQ(center()->removeAllObservers(&b), 2); };

    center()->postNotification("N");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:null"}));
    EXPECT_FALSE(center()->hasObserver(&b, "M"));
    EXPECT_TRUE(center()->hasObserver(&a, "N"));
}

TEST_F(NotificationCenterTest, FunctionObserversAreRemovedByTheirTarget) {
    int calls = 0;
    // Here the target serves only as the key for removal. The function is what gets called, so the
    // recorder's own handler does not run.
    center()->addObserver(&a, "N", [&](Ref*) { ++calls; });
    center()->postNotification("N");
    center()->removeObserver(&a, "N");
    center()->postNotification("N");
    EXPECT_EQ(calls, 1);
}

TEST_F(NotificationCenterTest, RegistrationsWithoutTargetOrSelectorAreLoggedAndIgnored) {
    // Three incomplete registrations: no target, no selector, and an empty function. Each must be
    // refused with its own log line when it is added, so the post below has nothing to call.
    center()->addObserver(nullptr, engine::callfuncOSelector(&Recorder::onNotified), "N", nullptr);
    center()->addObserver(&a, nullptr, "N", nullptr);
    center()->addObserver(&a, "N", engine::NotificationHandler());
    center()->postNotification("N");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(logLines_.size(), 3u);
}

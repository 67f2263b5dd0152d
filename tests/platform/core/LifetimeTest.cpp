/*
 * Checks who keeps whom alive among reference-counted objects and event listeners. Probe counts
 * its disposals, its calls and, through an outside integer, its destruction. The Lifetime fixture
 * collects after each test and compares the live object counts with zero, so a leak fails the test
 * that caused it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/LiveCounts.h"

namespace platform {
namespace {

struct Probe : EventDispatcher {
    explicit Probe(int& freed) : freed(freed) {}
    // The counter belongs to the fixture, so it can still be read once the probe is gone.
    ~Probe() override { ++freed; }
    void onDispose() override {
        ++disposals;
        EventDispatcher::onDispose();
    }
    void count() { ++calls; }

    int& freed;
    int disposals = 0;
    int calls = 0;
};

struct Lifetime : testing::Test {
    void TearDown() override {
        // Disposed objects stay in memory until they are collected, so the counts would not be
        // back at zero without this call.
        Object::collect();
        EXPECT_EQ(liveCounts, LiveCounts{});
    }
    int freed = 0;
};

TEST_F(Lifetime, AHandlerMayDropItsOwnDispatcher) {
    auto probe = make<Probe>(freed);
    Probe* plain = probe.get();
    // The handler drops the reference and then disposes the same probe again through the plain
    // pointer. The second disposal must not count, the listener behind it must not run, and the
    // memory must last until collect().
    probe->addEventListener("tap", probe, [&] {
        disposeAndClear(probe);
        plain->dispose();
    });
    probe->addEventListener("tap", plain, &Probe::count);
    plain->dispatchEventWith("tap");

    EXPECT_EQ(plain->disposals, 1);
    EXPECT_EQ(plain->calls, 0);
    EXPECT_EQ(freed, 0);
    Object::collect();
    EXPECT_EQ(freed, 1);
}

TEST_F(Lifetime, AListenerEndsWithItsOwner) {
    EventDispatcher source;
    auto disposed = make<Object>(), dropped = make<Object>(), purged = make<Object>();
    std::string heard;
    for (Object* owner : {disposed.get(), dropped.get(), purged.get()}) {
        source.addEventListener("tick", owner, [&] { heard += "old"; });
    }
    // Three ways for an owner to end its listeners: disposal, loss of the last reference, and
    // endDependents(). After the last one the owner can listen again, whereas a disposed one
    // cannot, so "new" is heard and "late" is not.
    disposed->dispose();
    dropped = nullptr;
    purged->endDependents();
    source.addEventListener("tick", disposed, [&] { heard += "late"; });
    source.addEventListener("tick", purged, [&] { heard += "new"; });
    source.dispatchEventWith("tick");
    EXPECT_EQ(heard, "new");
}

TEST_F(Lifetime, DispatchWalksASnapshot) {
    EventDispatcher source;
    Object first, second;
    std::string heard;
    // A removal takes effect within the running dispatch, so b is skipped, but an added listener
    // waits for the next one. The second dispatch gives only c, because once() has already dropped
    // the first handler.
    source.once("tick", &first, [&] {
        heard += 'a';
        source.removeEventListeners("tick", &second);
        source.addEventListener("tick", &first, [&] { heard += 'c'; });
    });
    source.addEventListener("tick", &second, [&] { heard += 'b'; });
    source.dispatchEventWith("tick");
    EXPECT_EQ(heard, "a");
    source.dispatchEventWith("tick");
    EXPECT_EQ(heard, "ac");
}

TEST_F(Lifetime, AMethodListensOnceHoweverOftenItIsAdded) {
    Probe probe(freed);
    probe.addEventListener("tick", &probe, &Probe::count);
    probe.addEventListener("tick", &probe, &Probe::count);
    probe.dispatchEventWith("tick");
    probe.removeEventListener("tick", &probe, &Probe::count);
    probe.dispatchEventWith("tick");
    EXPECT_EQ(probe.calls, 1);
}

}  // namespace
}  // namespace platform

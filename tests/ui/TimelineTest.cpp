#include "ui/Timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Notes its name when it steps; lasts the given number of steps, each due after a gap.
class Noting : public Overlay {
public:
    Noting(std::vector<std::string>& log, std::string name, int steps = 1, uint32_t gap = 0, bool listening = false)
        : log_(log), name_(std::move(name)), steps_(steps), gap_(gap), listening_(listening) {}

    bool listens(uint32_t) const override { return listening_; }
    bool step(uint32_t now, uint32_t& due) override {
        log_.push_back(name_ + "@" + std::to_string(now));
        if (--steps_ <= 0) {
            return false;
        }
        due = now + gap_;
        return true;
    }
    uint32_t expectedMilliseconds() const override { return static_cast<uint32_t>(steps_ - 1) * gap_; }

private:
    std::vector<std::string>& log_;
    std::string name_;
    int steps_;
    uint32_t gap_;
    bool listening_;
};

// Asks for another while it steps: a question's answer going on.
class Asking : public Overlay {
public:
    Asking(Timeline& timeline, std::vector<std::string>& log) : timeline_(timeline), log_(log) {}
    bool step(uint32_t, uint32_t&) override {
        timeline_.add(std::make_unique<Noting>(log_, "answer"));
        timeline_.add(std::make_unique<Noting>(log_, "after answer"));
        return false;
    }

private:
    Timeline& timeline_;
    std::vector<std::string>& log_;
};

TEST(Timeline, PlaysInOrderEachStepWhenDueAndWhatAnOverlayAsksForComesNext) {
    Timeline timeline;
    std::vector<std::string> log;
    timeline.add(std::make_unique<Noting>(log, "flight", 2, 16));
    timeline.add(std::make_unique<Asking>(timeline, log));
    timeline.add(std::make_unique<Noting>(log, "waiting already"));
    EXPECT_EQ(timeline.tickAfter(100), 116u);
    uint32_t due = 0;
    EXPECT_FALSE(timeline.play(100, due));
    EXPECT_EQ(due, 116u);
    EXPECT_FALSE(timeline.play(110, due));  // not due yet: nothing steps
    EXPECT_TRUE(timeline.play(116, due));
    EXPECT_EQ(log, (std::vector<std::string>{"flight@100", "flight@116", "answer@116", "after answer@116",
                                             "waiting already@116"}));
    EXPECT_TRUE(timeline.empty());
}

// One that listens gives the loop a turn to take the messages before its first step, and steps on
// every turn after, whether due or not, as what came may be its answer.
TEST(Timeline, OneThatListensStepsOnlyAfterTheMessagesAreTakenAndOnEveryTurn) {
    Timeline timeline;
    std::vector<std::string> log;
    timeline.add(std::make_unique<Noting>(log, "box", 3, 2000, true));
    EXPECT_FALSE(timeline.listens(50));  // nothing open yet
    uint32_t due = 0;
    EXPECT_FALSE(timeline.play(50, due));
    EXPECT_EQ(due, 50u);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(timeline.listens(50));
    EXPECT_FALSE(timeline.play(50, due));
    EXPECT_FALSE(timeline.play(60, due));
    EXPECT_EQ(log, (std::vector<std::string>{"box@50", "box@60"}));
    EXPECT_EQ(due, 2060u);
}

}  // namespace

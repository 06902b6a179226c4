// Every test of the frame loop runs in a fresh game context of its own, with the recording
// view, menu bar and splash in place of the real ones.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameContext.h"
#include "solver/ThreadSearch.h"
#include "tests/fakes/FakeMenuBar.h"
#include "tests/fakes/FakeView.h"

namespace {

class AppSetUp : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        context_ = std::make_unique<GameContext>(std::make_unique<fake::RecordingView>(),
                                                 std::make_unique<fake::RecordingMenuBar>(), fake::drawSplash,
                                                 std::make_unique<ThreadSearch>());
    }
    void OnTestEnd(const testing::TestInfo&) override { context_.reset(); }

    std::unique_ptr<GameContext> context_;
};

const bool gRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new AppSetUp);
    return true;
}();

}  // namespace

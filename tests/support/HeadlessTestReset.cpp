// Every test on the headless backend starts with it as a new process would find it.
#include <gtest/gtest.h>

#include "platform/headless/Headless.h"

namespace {

class HeadlessReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { headless::reset(); }
};

const bool gRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new HeadlessReset);
    return true;
}();

}  // namespace

// Every test starts and ends with saves that no fault stops, whatever the test before it set.
#include <gtest/gtest.h>

#include "tests/support/SaveFaults.h"

namespace {

class SaveFaultsReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { clearSaveFaults(); }
    void OnTestEnd(const testing::TestInfo&) override { clearSaveFaults(); }
};

const bool gRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new SaveFaultsReset);
    return true;
}();

}  // namespace

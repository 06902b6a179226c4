#include "platform/SaveSteps.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/SaveFailures.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

// Keeps the steps it is told and fails the one it is given.
class StepLog : public SaveStepObserver {
public:
    explicit StepLog(SaveStep failing = SaveStep::flushFolder, int error = 0) : failing_(failing), error_(error) {
        setSaveStepObserver(this);
    }
    ~StepLog() override { setSaveStepObserver(nullptr); }

    int step(SaveStep step) override {
        steps.push_back(step);
        return step == failing_ ? error_ : 0;
    }

    std::vector<SaveStep> steps;

private:
    SaveStep failing_;
    int error_;
};

class SaveSteps : public testing::Test {
protected:
    void SetUp() override {
        root_.write("Windows/data.bin", "0123456789");
        forgetSaveFailures();
    }
    void TearDown() override { forgetSaveFailures(); }

    // Opens the file (which copies its old contents), writes over its start and cuts it there.
    bool save() {
        DeviceFile* file = openFileForWriting(u"\\Windows\\data.bin");
        if (file == nullptr) {
            return false;
        }
        writeFile(file, "abc", 3);
        setEndOfFile(file);
        return closeFile(file);
    }

    int entries() {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root_.path / "Windows")) {
            ++count;
        }
        return count;
    }

    TestDeviceRoot root_{false};
};

TEST_F(SaveSteps, ASaveTellsEachOfItsStepsBeforeItTakesIt) {
    StepLog log;
    ASSERT_TRUE(save());
    EXPECT_EQ(log.steps, (std::vector<SaveStep>{SaveStep::makeTemp, SaveStep::copy, SaveStep::write, SaveStep::truncate,
                                                 SaveStep::flush, SaveStep::rename, SaveStep::flushFolder}));
    EXPECT_EQ(root_.read("Windows/data.bin"), "abc");
}

// Whichever step fails, the old file stays whole, nothing is left beside it, and the failure is
// the one the step gave.
TEST_F(SaveSteps, AStepTheObserverFailsFailsTheSaveWithItsError) {
    for (SaveStep failing : {SaveStep::makeTemp, SaveStep::copy, SaveStep::write, SaveStep::truncate, SaveStep::flush,
                             SaveStep::rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        forgetSaveFailures();
        StepLog log(failing, EIO);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(save());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(root_.read("Windows/data.bin"), "0123456789");
        EXPECT_EQ(entries(), 1);
        ASSERT_TRUE(lastSaveFailure());
        EXPECT_EQ(lastSaveFailure()->error, EIO);
    }
}

}  // namespace

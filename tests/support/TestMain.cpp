// The main of every test program. A test that reaches the end of the process without
// expecting it (outside EXPECT_EXIT) fails instead of leaving with the status it was given,
// so a program that stops part-way never passes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

std::string gRunning;

class ExitGuard : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override {
        gRunning = std::string(test.test_suite_name()) + "." + test.name();
    }
    void OnTestEnd(const testing::TestInfo&) override { gRunning.clear(); }
};

void failAnUnexpectedExit() {
    if (gRunning.empty() || testing::internal::InDeathTestChild()) {
        return;
    }
    std::fprintf(stderr, "\n%s ended the process without expecting it.\n", gRunning.c_str());
    std::fflush(stderr);
    _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ExitGuard);
    std::atexit(failAnUnexpectedExit);
    return RUN_ALL_TESTS();
}

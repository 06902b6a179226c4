// Every test of the stored data ends with the key the settings layer holds and the sound
// buffers let go (the settings and the registry record end with their test's objects), so the
// next one starts as a new process.
#include <gtest/gtest.h>

#include "persist/RegistryRecord.h"
#include "persist/RegistrySettings.h"
#include "persist/SettingsRecord.h"

namespace {

class GameDataReset : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        releaseHeldKey();
    }
};

const bool gRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new GameDataReset);
    return true;
}();

}  // namespace

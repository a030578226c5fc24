#include <gtest/gtest.h>

#include "base/files.h"
#include "play_file.h"

namespace varnholt {
namespace {

// The cases are the fuzzer's starting points, and every file with which it ever found a fault.
TEST(Fuzzing, KeptCasesPlayATurnAndSaveSoundly) {
    for (const auto& file : std::filesystem::directory_iterator(VARNHOLT_FUZZ_CASES)) {
        EXPECT_EQ(PlayFile(ReadFile(file).value()), "") << file;
    }
}

}  // namespace
}  // namespace varnholt

#include <gtest/gtest.h>

#include "base/files.h"
#include "play_file.h"
#include "save/validator.h"

namespace varnholt {
namespace {

// The cases are the fuzzer's starting points, and every file with which it ever found a fault. Those whose names begin
// "refused_" bring what the rules cannot make, and the validator must go on refusing them.
TEST(Fuzzing, KeptCasesPlayATurnAndSaveSoundly) {
    const Theatre theatre{VARNHOLT_ASSETS};
    for (const auto& file : std::filesystem::directory_iterator(VARNHOLT_FUZZ_CASES)) {
        const std::string text = ReadFile(file).value();
        if (file.path().filename().string().starts_with("refused_")) {
            EXPECT_NE(ValidateSave(text, theatre).Refusal, "") << file;
        }
        EXPECT_EQ(PlayFile(text), "") << file;
    }
}

}  // namespace
}  // namespace varnholt

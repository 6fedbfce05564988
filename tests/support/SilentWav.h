// Sound files for tests that need real clips without shipping any.
#pragma once

#include <string>

namespace testsupport {

// A silent 16-bit PCM WAV file of `seconds`.
std::string SilentWav(double seconds, int rate = 22050, int channels = 1);

}  // namespace testsupport

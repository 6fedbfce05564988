/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its owner.
 */
#include "support/EngineFixture.h"

#include <cstdlib>

namespace testsupport {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tindels-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    path_ = made ? made : tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // With `ec`, a filesystem error does not throw from the destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport

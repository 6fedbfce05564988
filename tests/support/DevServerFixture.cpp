#include "support/DevServerFixture.h"

namespace testsupport {

std::string DevServerFixture::AssetsDir() const {
    return std::string(TINDELS_SOURCE_ASSETS) + "/cdn";
}

void DevServerFixture::SetUp() {
    EngineTest::SetUp();
    data_ = std::make_unique<TempDir>();
#ifdef TINDELS_DEVSERVER_BIN
    server_ = std::make_unique<DevServerProcess>(
        DevServerProcess::Options{TINDELS_DEVSERVER_BIN, data_->str(), AssetsDir(), ExtraArgs(), false});
    ASSERT_GT(server_->port(), 0) << "devserver: " << server_->error();
#else
    GTEST_SKIP() << "built without the devserver";
#endif
}

void DevServerFixture::TearDown() {
    // The runtime first: its client's kept-alive connections close, so the server stops at once.
    EngineTest::TearDown();
    server_.reset();
    data_.reset();
}

}  // namespace testsupport

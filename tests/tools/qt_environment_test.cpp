// One QApplication for every test of this program (offscreen platform), and
// libcurl set up before any test starts a thread.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

class ToolsEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    static int argc = 1;
    static char name[] = "tools_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override {
    app_.reset();
    curl_global_cleanup();
  }

 private:
  std::unique_ptr<QApplication> app_;
};

testing::Environment* const kToolsEnvironment = testing::AddGlobalTestEnvironment(new ToolsEnvironment);

}  // namespace

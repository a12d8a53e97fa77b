// One QApplication for every test of this program (offscreen platform).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace {

// Starts one Qt application before the first test and ends it after the last.
class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    // Qt keeps references to argc and argv, so they must outlive the application; static storage
    // sees to that.
    static int argc = 1;
    static char name[] = "word_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QGuiApplication> app_;
};

testing::Environment* const kQtEnvironment = testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

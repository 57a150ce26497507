// Widgets need an application object; it is made only when tests run, so
// that listing the tests at build time needs no platform at all.
#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class QtApplication : public testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[21] = "test_datafilecreator";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new QtApplication);
    return RUN_ALL_TESTS();
}

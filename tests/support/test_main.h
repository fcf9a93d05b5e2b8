#pragma once

#include <QObject>

#include <memory>

// The test classes of one folder share one executable, so that the build
// links a few executables instead of one per class. Each class is still a
// test of its own: its CTest entry runs the executable with the class's
// name first, in a process of its own, with the application object the
// class asks for, as Qt Test's own main functions make it.
namespace testmain {

enum class Application {
    Widgets, // QApplication
    Core,    // QCoreApplication
    None,
};

using Factory = std::unique_ptr<QObject> (*)();

// Called by the macros below while the program starts; returns true.
bool add(const char *name, Application application, Factory make);

} // namespace testmain

#define HM_TEST_REGISTER(TestObject, application)                                                                     \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool registered##TestObject = testmain::add(                                               \
        #TestObject, testmain::Application::application, [] { return std::unique_ptr<QObject>(new TestObject); });   \
    }

// For most tests, as QTEST_MAIN.
#define HM_TEST_MAIN(TestObject) HM_TEST_REGISTER(TestObject, Widgets)
// As QTEST_GUILESS_MAIN.
#define HM_TEST_GUILESS_MAIN(TestObject) HM_TEST_REGISTER(TestObject, Core)
// As QTEST_APPLESS_MAIN.
#define HM_TEST_APPLESS_MAIN(TestObject) HM_TEST_REGISTER(TestObject, None)

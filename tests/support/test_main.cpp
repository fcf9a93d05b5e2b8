/*
 * Keeps a list of the executable's test classes and runs the one that the first argument names.
 * Each class adds itself through add while static objects are initialised, before main looks the
 * name up; run then makes the application object first and the test after it. The exit status is
 * Qt Test's result, or 2 after a usage text if no name matches.
 */
#include "support/test_main.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <vector>

namespace testmain {
namespace {

struct Entry
{
    const char *name;
    Application application;
    Factory make;
};

std::vector<Entry> &entries()
{
    // Built on the first call, so add works however the source files' static initialisers are
    // ordered.
    static std::vector<Entry> all;
    return all;
}

int run(const Entry &entry, int argc, char **argv)
{
    const auto exec = [&] {
        // Made after the application object and destroyed before it.
        const std::unique_ptr<QObject> test = entry.make();
        return QTest::qExec(test.get(), argc, argv);
    };
    switch (entry.application) {
    case Application::Widgets: {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        return exec();
    }
    case Application::Core: {
        QCoreApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        return exec();
    }
    case Application::None:
        return exec();
    }
    return 1;
}

} // namespace

bool add(const char *name, Application application, Factory make)
{
    entries().push_back({name, application, make});
    return true;
}

} // namespace testmain

// EXECUTABLE CLASS [Qt Test's arguments…]: runs that class's tests.
int main(int argc, char *argv[])
{
    using namespace testmain;
    for (const Entry &entry : entries())
        if (argc >= 2 && std::strcmp(argv[1], entry.name) == 0) {
            // The class's name is ours, not Qt Test's.
            std::vector<char *> args{argv[0]};
            // Four arguments become three: argv[0], argv[2] and argv[3], then the null.
            args.insert(args.end(), argv + 2, argv + argc);
            args.push_back(nullptr);
            return run(entry, argc - 1, args.data());
        }
    std::fprintf(stderr, "usage: %s CLASS [Qt Test's arguments]\nclasses:", argv[0]);
    for (const Entry &entry : entries())
        std::fprintf(stderr, " %s", entry.name);
    std::fprintf(stderr, "\n");
    return 2;
}

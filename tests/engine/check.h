#pragma once

// Table-driven checks with the standard library alone, for the engine's
// own test, which also runs in node (built with emscripten): each test is
// a function, each row of its table a case named in the report.

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace check {

struct Report
{
    int checks = 0;
    int failures = 0;
    std::string test; // the test running
    std::string row;  // the row of its table, if any
};

inline Report &report()
{
    static Report r;
    return r;
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsVariant : std::false_type {};
template <class... T>
struct IsVariant<std::variant<T...>> : std::true_type {};

template <class T>
auto printable(const T &v, int) -> decltype(std::declval<std::ostream &>() << v, std::string())
{
    std::ostringstream out;
    out << v;
    return out.str();
}
template <class T>
std::string printable(const T &, long)
{
    return "(a value)";
}

// A value as the report shows it.
template <class T>
std::string show(const T &v)
{
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "true" : "false";
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return "\"" + std::string(std::string_view(v)) + "\"";
    } else if constexpr (IsOptional<T>::value) {
        return v ? show(*v) : std::string("none");
    } else if constexpr (IsVariant<T>::value) {
        return std::visit([](const auto &x) { return show(x); }, v);
    } else if constexpr (IsVector<T>::value) {
        std::string s = "{";
        for (std::size_t k = 0; k < v.size(); ++k)
            s += (k ? ",\n   " : "") + show(v[k]);
        return s + "}";
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(int(v));
    } else {
        return printable(v, 0);
    }
}

inline bool record(bool ok, const std::string &what, const char *file, int line)
{
    Report &r = report();
    ++r.checks;
    if (!ok) {
        ++r.failures;
        std::printf("FAIL %s%s%s\n  %s\n  at %s:%d\n", r.test.c_str(), r.row.empty() ? "" : " / ", r.row.c_str(),
                    what.c_str(), file, line);
    }
    return ok;
}

template <class A, class B>
bool equal(const A &actual, const B &expected, const char *a, const char *b, const char *file, int line)
{
    if (actual == expected)
        return record(true, {}, file, line);
    return record(false, std::string(a) + " == " + b + "\n  actual:   " + show(actual) + "\n  expected: " + show(expected),
                  file, line);
}

struct Test
{
    const char *name;
    void (*run)();
};

// Runs the tests whose names contain filter (all without one); 1 if any
// check failed.
inline int runAll(const std::vector<Test> &tests, const char *filter)
{
    for (const Test &t : tests) {
        if (filter && std::string(t.name).find(filter) == std::string::npos)
            continue;
        report().test = t.name;
        report().row.clear();
        const int before = report().failures;
        t.run();
        std::printf("%s %s\n", report().failures == before ? "PASS" : "FAIL", t.name);
    }
    std::printf("%d checks, %d failed\n", report().checks, report().failures);
    return report().failures ? 1 : 0;
}

// Names the row the checks that follow belong to.
inline void row(const std::string &name) { report().row = name; }

} // namespace check

#define CHECK(condition) check::record(bool(condition), #condition, __FILE__, __LINE__)
#define CHECK_EQ(actual, expected) check::equal((actual), (expected), #actual, #expected, __FILE__, __LINE__)

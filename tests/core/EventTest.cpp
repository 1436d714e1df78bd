#include "core/Event.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using korva::TEvent;

TEST(Event, KeepsTheNameOfTheHandlerBoundByNameOnly) {
    std::string ran;
    TEvent<void(int&)> event;
    EXPECT_FALSE(event);
    EXPECT_TRUE(event == nullptr);
    event.Bind("edtEmpresaExit", [&](int& n) {
        ran = "bound";
        ++n;
    });
    int n = 1;
    event(n);  // a reference argument reaches the handler as a reference
    EXPECT_EQ(n, 2);
    EXPECT_EQ(ran, "bound");
    EXPECT_EQ(event.Handler(), "edtEmpresaExit");

    // A copy is the same binding, name and all.
    const TEvent<void(int&)> copy = event;
    EXPECT_EQ(copy.Handler(), "edtEmpresaExit");

    // Code set in its place has no name; nothing clears the event of a handler too.
    event = [&](int&) { ran = "code"; };
    EXPECT_EQ(event.Handler(), "");
    event(n);
    EXPECT_EQ(ran, "code");
    TEvent<void(int&)> other = copy;
    other = nullptr;
    EXPECT_FALSE(other);
    EXPECT_EQ(other.Handler(), "");
}

TEST(Event, ReturnsTheHandlersResult) {
    TEvent<int(int)> twice;
    twice.Bind("Dobro", [](int x) { return 2 * x; });
    EXPECT_EQ(twice(21), 42);
}

}  // namespace

#pragma once
// Events of components and datasets: a callable slot that remembers the name of the handler
// bound to it, so that what a form binds can be read back ("OnExit = edtEmpresaExit").
//
// A handler bound by name (`Bind`, as the form loader binds the published handlers of a form)
// keeps that name for as long as it stays bound; any other callable assigned to the event (code
// that sets a lambda) has no name. Copying an event copies its handler and its name.

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace korva {

template <class Sig>
class TEvent;

template <class R, class... A>
class TEvent<R(A...)> {
public:
    using Signature = R(A...);

    TEvent() = default;
    TEvent(std::nullptr_t) noexcept {}
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, TEvent> && std::is_invocable_r_v<R, F&, A...>)
    TEvent(F&& code) : code_(std::forward<F>(code)) {}

    /// Sets code without a handler's name.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, TEvent> && std::is_invocable_r_v<R, F&, A...>)
    TEvent& operator=(F&& code) {
        code_ = std::forward<F>(code);
        handler_ = {};
        return *this;
    }
    TEvent& operator=(std::nullptr_t) noexcept {
        code_ = nullptr;
        handler_ = {};
        return *this;
    }

    R operator()(A... args) const { return code_(std::forward<A>(args)...); }
    explicit operator bool() const noexcept { return static_cast<bool>(code_); }
    friend bool operator==(const TEvent& event, std::nullptr_t) noexcept { return !event.code_; }

    /// Binds the handler called `handler` (a name that outlives the binding: a published
    /// method's name).
    void Bind(std::string_view handler, std::function<R(A...)> code) {
        code_ = std::move(code);
        handler_ = handler;
    }
    /// The name of the bound handler; empty when none is bound or the code has no name.
    std::string_view Handler() const noexcept { return handler_; }

private:
    std::function<R(A...)> code_;
    std::string_view handler_;
};

}  // namespace korva

#pragma once
// How the rows of the property tables are made: a row joins a getter and a setter with the
// way its value reads and parses, so that adding a property is one line. Internal to the
// window layer.

#include <string>
#include <string_view>
#include <type_traits>

#include "ui/detail.hpp"
#include "ui/form.hpp"

namespace ui::rows {

// ---- How values read and parse ----

struct Text {
    using type = std::string;
    static std::string show(std::string const& v) { return v; }
    static bool parse(std::string_view text, type& out) { return out = std::string(text), true; }
};

struct Integer {
    using type = int;
    static std::string show(int v) { return std::to_string(v); }
    static bool parse(std::string_view text, type& out) { return detail::parse_int(text, out); }
};

// A number that cannot be below zero.
struct Count : Integer {
    static bool parse(std::string_view text, type& out) { return detail::parse_int(text, out) && out >= 0; }
};

struct Boolean {
    using type = bool;
    static std::string show(bool v) { return bool_text(v); }
    static bool parse(std::string_view text, type& out) { return detail::parse_bool(text, out); }
};

struct Colour {
    using type = Color;
    static std::string show(Color v) { return color_text(v); }
    static bool parse(std::string_view text, type& out) { return parse_color(std::string(text), out); }
};

// 0 left, 1 right, 2 centre.
struct Alignment {
    using type = Align;
    static std::string show(Align a) { return a == Align::Left ? "0" : a == Align::Right ? "1" : "2"; }
    static bool parse(std::string_view text, type& out) {
        int n = 0;
        if (!detail::parse_int(text, n) || n < 0 || n > 2) return false;
        out = n == 0 ? Align::Left : n == 1 ? Align::Right : Align::Center;
        return true;
    }
};

// A style of 0 or 1 kept as a flag that is on at style `kOn`.
template <int kOn>
struct Style {
    using type = bool;
    static std::string show(bool on) { return on == (kOn == 1) ? "1" : "0"; }
    static bool parse(std::string_view text, type& out) {
        int n = 0;
        if (!detail::parse_int(text, n) || (n != 0 && n != 1)) return false;
        out = n == kOn;
        return true;
    }
};

// ---- Rows ----

template <class M>
struct class_of;
template <class C, class R>
struct class_of<R (C::*)() const> {
    using type = C;
};

template <class C>
using owner_of = std::conditional_t<std::is_base_of_v<Control, C>, Control, Form>;

// The row of a property read through `get` and written through `set` (none: read only).
template <class Codec, auto get, auto set = nullptr>
constexpr auto property(Prop p) {
    using C = typename class_of<decltype(get)>::type;
    using Owner = owner_of<C>;
    bool (*write)(Owner&, std::string_view) = nullptr;
    if constexpr (!std::is_null_pointer_v<decltype(set)>) {
        write = [](Owner& owner, std::string_view text) {
            typename Codec::type value{};
            if (!Codec::parse(text, value)) return false;
            (static_cast<C&>(owner).*set)(std::move(value));
            return true;
        };
    }
    return PropertyRow<Owner>{
        p, [](Owner const& owner) -> std::string { return Codec::show((static_cast<C const&>(owner).*get)()); },
        write};
}

}  // namespace ui::rows

#pragma once

// The lambdas of a std::visit as one visitor: std::visit(Overloaded{[](const A&) {...},
// [](const B&) {...}}, value).
namespace kv {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace kv

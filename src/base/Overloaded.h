// Several lambdas as one visitor: std::visit(Overloaded{[](const A&) {...}, [](const auto&) {}}, variant).
#pragma once

namespace qx {

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace qx

// A visitor made of lambdas, one for each alternative of a variant: std::visit with it fails to
// compile until every alternative is handled.
#pragma once

namespace vdhpromo {

template <typename... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

}  // namespace vdhpromo

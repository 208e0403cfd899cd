#pragma once

#include <string>
#include <vector>

/// A string literal of the game's or the framework's code, with enough of its surroundings to tell what it is for.
struct SourceLiteral {
    /// Adjacent literals joined. A line break stays a backslash and an "n", as in the locale table.
    std::string text;
    /// The name before the innermost open bracket.
    std::string call;
    /// The code of its statement up to here, without comments and literals.
    std::string statement;
    std::string file;
};

/// Those of every file under `src/vantor` and `src/cadenzo`.
std::vector<SourceLiteral> sourceLiterals();

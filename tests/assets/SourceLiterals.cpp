/*
 * Cuts the source files into string literals, each with the code around it. The scanner eats a
 * view from the front: comments and include lines are dropped, quoted runs are taken whole, and
 * the rest is copied character by character into the running statement. A stack of names, pushed
 * and popped with the brackets, supplies the call a literal stands in.
 */
#include "assets/SourceLiterals.h"

#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "support/TestEnvironment.h"

#include <cctype>

using namespace support;

namespace {

/// Reads the quoted run that `code` starts with.
std::string takeQuoted(std::string_view& code) {
    // A backslash is stepped over together with the character after it, so an escaped quote does
    // not end the run. Text that stops right after a backslash leaves `end` past the size, hence
    // the clamp below.
    std::size_t end = 1;
    while (end < code.size() && code[end] != code.front()) {
        end += code[end] == '\\' ? 2 : 1;
    }
    const std::string text = replaceAll(code.substr(1, end - 1), "\\\"", "\"");
    code.remove_prefix(std::min(end + 1, code.size()));
    return text;
}

bool isNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_';
}

std::string lastName(std::string_view code) {
    return {std::find_if_not(code.rbegin(), code.rend(), isNameLetter).base(), code.end()};
}

/// After a number, an apostrophe only separates digits.
bool endsInNumber(std::string_view code) {
    const std::string name = lastName(code);
    return !name.empty() && name.front() >= '0' && name.front() <= '9';
}

std::vector<SourceLiteral> scanLiterals(std::string_view code, const std::string& file) {
    std::vector<SourceLiteral> literals;
    // The empty bottom entry stands for code outside all brackets. It is never popped, so `back()`
    // stays valid even if the brackets do not balance.
    std::vector<std::string> calls{""};
    std::string statement;
    bool followsLiteral = false;
    while (!code.empty()) {
        const char next = code.front();
        if (code.starts_with("//") || code.starts_with("#include")) {
            code.remove_prefix(std::min(code.find('\n'), code.size()));
        } else if (next == '"') {
            if (!std::exchange(followsLiteral, true)) {
                literals.push_back({.call = calls.back(), .statement = statement, .file = file});
            }
            literals.back().text += takeQuoted(code);
        } else if (next == '\'' && !endsInNumber(statement)) {
            // Skipped whole, or a quote or bracket in a character literal would upset the scan.
            takeQuoted(code);
        } else {
            if (next == '(' || next == '{') {
                calls.push_back(lastName(statement));
            } else if ((next == ')' || next == '}') && calls.size() > 1) {
                calls.pop_back();
            }
            followsLiteral = followsLiteral && std::isspace(static_cast<unsigned char>(next)) != 0;
            statement += next;
            // Only a semicolon ends a statement, so a literal inside braces still sees the text
            // before them.
            if (next == ';') {
                statement.clear();
            }
            code.remove_prefix(1);
        }
    }
    return literals;
}

} // namespace

std::vector<SourceLiteral> sourceLiterals() {
    std::vector<SourceLiteral> literals;
    for (const char* layer : {"src/vantor", "src/cadenzo"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sourcePath(layer))) {
            if (entry.is_regular_file()) {
                std::ranges::move(scanLiterals(readFile(entry.path()), entry.path().filename()),
                                  std::back_inserter(literals));
            }
        }
    }
    return literals;
}

#pragma once
// Reading what clients put in URLs and form bodies: percent-decoding and
// name=value lists in their order.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

std::string PercentDecode(std::string_view text, bool plusIsSpace);

// "a=1&b=2" (a URL's query or a form body), decoded, in order.
std::vector<std::pair<std::string, std::string>> ParseFormFields(std::string_view text);

// The query of a request target ("/path?a=1"), decoded, in order.
std::vector<std::pair<std::string, std::string>> QueryOf(std::string_view target);

// The first value of `name`, "" when absent.
std::string FieldValue(const std::vector<std::pair<std::string, std::string>>& fields, std::string_view name);

}  // namespace TestSupport

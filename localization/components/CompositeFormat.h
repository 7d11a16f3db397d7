#pragma once
// Composite formatting of localised texts: "{0}", "{1}", ... replaced by the
// arguments, with an optional alignment ("{0,5}" right-aligns in five
// characters, "{0,-5}" left-aligns) and a format part ("{0:N0}") that
// arguments already formatted as text ignore. "{{" and "}}" stand for
// braces. Placeholders without an argument and unbalanced braces are
// errors (FormatError), so a caller can fall back to the unformatted text.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace TARN::Localization {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string CompositeFormat(std::string_view format, const std::vector<std::string>& arguments);

}  // namespace TARN::Localization

#pragma once
// The typography a text asks for by name: which of its locale's three fonts,
// and size and spacing applied to the text renderer as font size, character
// spacing and line spacing.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace TARN::UI::Styles {

enum class FontVariation { Primary = 0, Secondary = 1, Tertiary = 2 };

class UIStyleBase {
public:
    FontVariation fontVariation = FontVariation::Primary;

    static void DescribeFields(auto& t) { t.Field("FontVariation", &UIStyleBase::fontVariation); }
};

class TextStyle : public UIStyleBase {
public:
    int size = 0;
    int letterSpacing = 0;
    int lineHeight = 0;

    static void DescribeFields(auto& t) {
        UIStyleBase::DescribeFields(t);
        t.Field("size", &TextStyle::size)
            .Field("letterSpacing", &TextStyle::letterSpacing)
            .Field("lineHeight", &TextStyle::lineHeight);
    }
};

}  // namespace TARN::UI::Styles

template <>
struct Engine::EnumNames<TARN::UI::Styles::FontVariation> {
    static const std::vector<std::pair<TARN::UI::Styles::FontVariation, std::string_view>>& Get() {
        using V = TARN::UI::Styles::FontVariation;
        static const std::vector<std::pair<V, std::string_view>> names = {
            {V::Primary, "Primary"}, {V::Secondary, "Secondary"}, {V::Tertiary, "Tertiary"}};
        return names;
    }
};

#pragma once
// The first screen start-up shows; its whole content is its template.
#include "app/screens/ScreenBase.h"

namespace TARN::UI {

class Screen_Splash final : public ScreenBase {
public:
    static void DescribeFields(auto& t) { ScreenBase::DescribeFields(t); }
};

}  // namespace TARN::UI

#pragma once
// Answer of the guest sign-in.
#include <string>

namespace TARN {

struct GuestLoginResult {
    std::string token;  // bearer token of the new sign-in

    static void DescribeJson(auto& t) { t.Field("token", &GuestLoginResult::token); }
};

}  // namespace TARN

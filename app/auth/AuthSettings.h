#pragma once
// The sign-in's build settings ("AuthSettings.json" in the packaged Configs
// folder): the shared secret of the guest login. A build that ships no file
// has an empty secret; the offline backend needs none.
//
// The secret is a setting, not a constant in the code, so a build can change
// it without a release of the source; it is never logged and never put in a
// URL (only its SHA-256 travels, in the guest login's body).
#include <memory>
#include <string>

#include "core/config/ConfigBase.h"

namespace TARN::Auth {

class AuthSettings : public QEL::AI::Training::Config::ConfigBase {
public:
    static constexpr const char* CONFIG_CLASS_NAME = "TARN.Auth.AuthSettings";
    static constexpr const char* FILE_NAME = "AuthSettings.json";
    using ConfigParent = QEL::AI::Training::Config::ConfigBase;

    std::string guestSecret;  // 19 characters in a live build

    // The loaded settings; the file is loaded on first use when present,
    // else the defaults hold.
    static std::shared_ptr<const AuthSettings> Current();

    std::string VERSION_NUMBER() const override { return "1"; }
    static void DescribeFields(auto& t) {
        ConfigParent::DescribeFields(t);
        t.Field("guestSecret", &AuthSettings::guestSecret);
    }
};

}  // namespace TARN::Auth

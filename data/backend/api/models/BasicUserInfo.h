#pragma once
// Short user entries: search results and the recently challenged users.
#include <memory>
#include <string>
#include <vector>

namespace TARN {

struct BasicUserInfo {
    std::string username;
    std::string id;
    std::string country;  // country code such as "URU"

    static void DescribeJson(auto& t) {
        t.Field("username", &BasicUserInfo::username)
            .Field("id", &BasicUserInfo::id)
            .Field("country", &BasicUserInfo::country);
    }
};

struct UserSearchResult {
    std::vector<std::shared_ptr<BasicUserInfo>> users;

    static void DescribeJson(auto& t) { t.Field("users", &UserSearchResult::users); }
};

}  // namespace TARN

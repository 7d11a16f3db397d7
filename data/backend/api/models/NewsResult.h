/*
 * Holds a news answer as a list of articles, each a flat record of text.
 */
#pragma once
// The news the main screen shows.
#include <memory>
#include <string>
#include <vector>

namespace TARN {

struct NewsItemsResult {
    std::string id;
    std::string title;
    std::string description;
    std::string author;
    std::string url;
    std::string source;
    std::string image;  // image URL
    std::string category;
    std::string language;
    std::string country;
    std::string publishedAt;  // ISO 8601 text, kept as sent

    static void DescribeJson(auto& t) {
        // The quoted keys are the names used in the JSON, so a member can be renamed freely while
        // its key stays, but changing a key changes the format.
        t.Field("id", &NewsItemsResult::id)
            .Field("title", &NewsItemsResult::title)
            .Field("description", &NewsItemsResult::description)
            .Field("author", &NewsItemsResult::author)
            .Field("url", &NewsItemsResult::url)
            .Field("source", &NewsItemsResult::source)
            .Field("image", &NewsItemsResult::image)
            .Field("category", &NewsItemsResult::category)
            .Field("language", &NewsItemsResult::language)
            .Field("country", &NewsItemsResult::country)
            .Field("publishedAt", &NewsItemsResult::publishedAt);
    }
};

struct NewsResult {
    // Articles are held by shared pointer, so one that is copied out of the list stays alive after
    // this result is destroyed.
    std::vector<std::shared_ptr<NewsItemsResult>> news;

    static void DescribeJson(auto& t) { t.Field("news", &NewsResult::news); }
};

}  // namespace TARN

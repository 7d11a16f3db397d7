#pragma once
// JSON files to and from records. A record with a field table
// (Engine::FieldTable) is read and written through it; any other type
// through nlohmann's own conversions.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/util/TypeName.h"
#include "engine/base/FileSystem.h"
#include "engine/kernel/FieldTable.h"

namespace QEL::Core::Util::detail {

template <typename T>
T FromJsonText(const std::string& text) {
    const Engine::Json json = Engine::Json::parse(text);
    if constexpr (Engine::HasFieldTable<T>) {
        T value{};
        Engine::FromJson(json, value);
        return value;
    } else {
        return json.get<T>();
    }
}

template <typename T>
Engine::Json ToJsonValue(const T& value) {
    if constexpr (Engine::HasFieldTable<T>) {
        return Engine::ToJson(value);
    } else {
        return Engine::Json(value);
    }
}

}  // namespace QEL::Core::Util::detail

class JsonHelper {
public:
    // Throws std::runtime_error filename + " not found - cannot Load " + type
    // for a missing file, and the JSON reader's error for malformed text.
    template <typename T>
    static T LoadFromFile(const std::string& filename) {
        Engine::FileReadResult read = Engine::FileSystem::ReadFile(filename);
        if (!read)
            throw std::runtime_error(filename + " not found - cannot Load " + QEL::Core::Util::SimpleTypeName<T>());
        return QEL::Core::Util::detail::FromJsonText<T>(*read.bytes);
    }
};

namespace QEL::Core::Util {

class DataSerializationHelper {
public:
    // Throws std::runtime_error for a missing or unreadable file.
    template <typename T>
    static T LoadAndDeserializeJson(const std::filesystem::path& fullFilePath) {
        Engine::FileReadResult read = Engine::FileSystem::ReadFile(fullFilePath);
        if (!read) throw std::runtime_error(read.error);
        return detail::FromJsonText<T>(*read.bytes);
    }

    // Replaces the file atomically; false (and logged by the caller's choice)
    // when it could not be written.
    template <typename T>
    static Engine::FileWriteResult SerializeJsonAndSaveData(const T& data, const std::filesystem::path& fullFilePath,
                                                            bool indented) {
        const std::string text = detail::ToJsonValue(data).dump(indented ? 2 : -1);
        return Engine::FileSystem::WriteFileAtomic(fullFilePath, text);
    }

    // A copy made by writing the object as JSON and reading it back: only
    // what the JSON mapping carries survives.
    template <typename T>
    static T DeepCloneWithJson(const T& object) {
        return detail::FromJsonText<T>(detail::ToJsonValue(object).dump());
    }
};

}  // namespace QEL::Core::Util

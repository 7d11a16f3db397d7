#pragma once
// SQLite is opened with the offline backend's first database (see
// engine/base/SharedLibrary.h): a headless run keeps none, so it never maps
// the library. SqliteLibrary.cpp defines the sqlite3_ functions this folder
// calls, forwarding to the library.
#include "engine/base/SharedLibrary.h"

namespace TARN::API {

Engine::SharedLibrary& SqliteLibrary();

}  // namespace TARN::API

#pragma once
// libcurl is opened on the first HTTP client (see engine/base/SharedLibrary.h):
// a headless run makes none, so it never maps curl and its TLS, Kerberos and
// LDAP libraries. CurlLibrary.cpp defines the curl functions this folder
// calls, forwarding to the library.
#include "engine/base/SharedLibrary.h"

namespace Engine::Net {

SharedLibrary& CurlLibrary();

}  // namespace Engine::Net

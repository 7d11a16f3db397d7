/*
 * Defines libcurl's C entry points as forwarders to a library object shared by them all. Each
 * obtains `real` through TARN_SHARED_FUNCTION and passes its arguments on, or reports failure when
 * `real` is null. Signatures must match curl/curl.h, because callers compile against that header.
 */
#include "engine/net/CurlLibrary.h"

#include <cstdarg>

#include <curl/curl.h>

namespace Engine::Net {

// The local static is built on the first call, and the language makes that initialisation
// thread-safe.
SharedLibrary& CurlLibrary() {
    static SharedLibrary library("libcurl.so.4", "HTTP");
    return library;
}

}  // namespace Engine::Net

// The forwarders answer as libcurl does when it fails.
extern "C" {

CURLcode curl_global_init(long flags) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_global_init);
    return real ? real(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_easy_init);
    return real ? real() : nullptr;
}

void curl_easy_cleanup(CURL* curl) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_easy_cleanup);
    if (real) real(curl);
}

// The fallback is a literal, so callers can print the result without a null check and must not
// free it.
const char* curl_easy_strerror(CURLcode code) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_easy_strerror);
    return real ? real(code) : "libcurl is not loaded";
}

CURLM* curl_multi_init(void) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_multi_init);
    return real ? real() : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_multi_cleanup);
    return real ? real(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* curl) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_multi_add_handle);
    return real ? real(multi, curl) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* curl) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_multi_remove_handle);
    return real ? real(multi, curl) : CURLM_BAD_HANDLE;
}

// On the fallback path *running is not written, so callers must check the code before reading it.
CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_multi_perform);
    return real ? real(multi, running) : CURLM_BAD_HANDLE;
}

// Without `real` this returns at once instead of waiting up to timeoutMs; a loop that ignores the
// code would spin.
CURLMcode curl_multi_poll(CURLM* multi, struct curl_waitfd extraFds[], unsigned int extraCount, int timeoutMs, int* numFds) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_multi_poll);
    return real ? real(multi, extraFds, extraCount, timeoutMs, numFds) : CURLM_BAD_HANDLE;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_multi_info_read);
    return real ? real(multi, left) : nullptr;
}

// Null means failure and leaves the old list with the caller, who still has to free it.
curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_slist_append);
    return real ? real(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_slist_free_all);
    if (real) real(list);
}

// The one argument after the option has the type its number range names.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_easy_setopt);
    if (!real) return CURLE_FAILED_INIT;
    std::va_list args;
    va_start(args, option);
    CURLcode code;
    // Option numbers are a type base plus an index, so the ascending tests pick the type:
    // CURLOPT_TIMEOUT (13) reads a long, CURLOPT_URL (10002) a pointer, CURLOPT_WRITEFUNCTION
    // (20011) a function pointer. Reading the wrong type is undefined behaviour, so callers must
    // pass a long, not an int, for numeric options.
    if (option < CURLOPTTYPE_OBJECTPOINT)
        code = real(curl, option, va_arg(args, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        code = real(curl, option, va_arg(args, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        code = real(curl, option, va_arg(args, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        code = real(curl, option, va_arg(args, curl_off_t));
    else
        code = real(curl, option, va_arg(args, void*));  // a struct curl_blob*
    va_end(args);
    return code;
}

// Every kind of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    TARN_SHARED_FUNCTION(Engine::Net::CurlLibrary(), curl_easy_getinfo);
    if (!real) return CURLE_FAILED_INIT;
    std::va_list args;
    va_start(args, info);
    // One void* covers long*, char** and the other result pointers; libcurl picks the real type
    // from info. The code is held in a variable so that va_end runs before returning.
    const CURLcode code = real(curl, info, va_arg(args, void*));
    va_end(args);
    return code;
}

}  // extern "C"

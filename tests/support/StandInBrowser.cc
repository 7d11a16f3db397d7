// tarn_test_browser URL: a stand-in for the desktop's browser, installed as
// "xdg-open" on the PATH of a test. It opens the address, follows the site's
// redirects as a browser would, and hands a "qel-tarn://" address to the
// running game with the same client a second `tarn` uses. Everything it does
// is written to stderr; it exits 0 once the game took the link.
//
// (A .cc file: the test_support library takes every .cpp of this folder, and
// this one has its own main.)
#include <httplib.h>

#include <cstdio>
#include <string>

#include "engine/base/DeepLinkSocket.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarn_test_browser URL\n");
        return 2;
    }
    std::string url = argv[1];
    for (int hop = 0; hop < 10; ++hop) {
        std::fprintf(stderr, "browser: %s\n", url.c_str());
        if (url.rfind("qel-tarn://", 0) == 0) {
            std::string error;
            const auto sent =
                Engine::DeepLinkSocket::Send(Engine::DeepLinkSocket::DefaultPath("tarn"), url, error);
            if (sent == Engine::DeepLinkSocket::SendResult::Delivered) return 0;
            std::fprintf(stderr, "browser: the game did not take the link: %s\n", error.c_str());
            return 1;
        }
        if (url.rfind("http://", 0) != 0) {
            std::fprintf(stderr, "browser: cannot open %s\n", url.c_str());
            return 1;
        }
        const auto slash = url.find('/', 7);
        const std::string origin = url.substr(0, slash);
        const std::string target = slash == std::string::npos ? "/" : url.substr(slash);
        httplib::Client client(origin);
        const auto response = client.Get(target);
        if (!response) {
            std::fprintf(stderr, "browser: no answer from %s\n", origin.c_str());
            return 1;
        }
        if (response->status < 300 || response->status >= 400 || !response->has_header("Location")) {
            std::fprintf(stderr, "browser: page shown (status %d)\n", response->status);
            return 1;
        }
        const std::string location = response->get_header_value("Location");
        url = location.rfind("/", 0) == 0 ? origin + location : location;
    }
    std::fprintf(stderr, "browser: too many redirects\n");
    return 1;
}

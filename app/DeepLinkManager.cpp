/*
 * Receives links that the desktop hands to the game and turns an accepted one into a token event.
 * BeginSignIn stores a random value, the browser page returns it as "state", and
 * OnDeepLinkActivated compares the two before it raises the token. Links come either from the
 * socket listener or from the launch argument, and both take that same path. The listener and the
 * waiting value are file-wide state, so one sign-in at most waits at a time.
 */
#include "app/DeepLinkManager.h"

#include <sys/random.h>

#include <cctype>
#include <memory>
#include <string_view>

#include "engine/base/DeepLinkSocket.h"

namespace TARN::App {

namespace {

// Null until Initialize succeeds in listening and again after Shutdown; Listening reports just
// this. After a failed attempt it stays null, so a later Initialize tries again.
std::unique_ptr<Engine::DeepLinkSocket> s_listener;
std::string s_pendingState;  // "" = no sign-in waits

// Gives 0 to 15 for a hex digit of either case, for example 'b' - 'a' + 10 = 11, and -1 for any
// other character, which PercentDecode takes as "not an escape".
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XY" becomes the byte XY; a "%" without two hex digits stays as it is.
std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a trailing "%4" is copied as it is. For "%41"
        // the digits 4 and 1 give 4 * 16 + 1 = 65, the letter "A". Decoded output is not scanned
        // again: "%2541" becomes "%41". A "+" stays a plus sign.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// The query part: after the first "?", up to the fragment.
std::string_view Query(std::string_view url) {
    const auto start = url.find('?');
    if (start == std::string_view::npos) return {};
    std::string_view query = url.substr(start + 1);
    // Without a "#", find returns npos and substr keeps everything. The result is a view into the
    // caller's text, so that text must outlive it.
    return query.substr(0, query.find('#'));
}

// Compares without stopping at the first difference, so the time taken
// tells nothing about how much of a guessed value was right.
bool SameSecret(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    // XOR leaves a bit set wherever two bytes differ and OR collects those bits, so the sum stays
    // 0 only when every byte matches. Only a difference in length returns early.
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

bool StartsWithScheme(const std::string& url) {
    const std::string_view scheme = DeepLinkManager::SCHEME;
    if (url.size() < scheme.size()) return false;
    // Only the link's character is lowered, so SCHEME itself must be written in lower case. The
    // cast is needed because tolower is undefined for negative char values.
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

}  // namespace

std::map<std::string, std::string> DeepLinkManager::ExtractUrlData(const std::string& url) {
    std::map<std::string, std::string> data;
    std::string_view rest = Query(url);
    while (!rest.empty()) {
        const auto end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        // Splitting comes before decoding, so an escaped separator stays inside its value:
        // "a=1%262&b=3" gives a = "1&2" and b = "3". try_emplace leaves an existing key alone,
        // which makes the first occurrence win.
        if (const auto equals = pair.find('='); equals != std::string_view::npos)
            data.try_emplace(PercentDecode(pair.substr(0, equals)), PercentDecode(pair.substr(equals + 1)));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return data;
}

// Rebuilds the link piece by piece for the log: "?token=ab&x=1#top" becomes
// "?token=<hidden>&x=1#top". Keys are decoded only for the comparison, so "tok%65n=" is hidden
// too, while the other pieces are copied undecoded.
std::string DeepLinkManager::WithoutToken(const std::string& url) {
    const auto start = url.find('?');
    if (start == std::string::npos) return url;
    std::string out = url.substr(0, start + 1);
    std::string_view rest = std::string_view(url).substr(start + 1);
    bool first = true;
    // The loop ends at the last piece, not at an empty rest, so a trailing "&" still yields one
    // empty piece and shows up in the result.
    while (true) {
        const auto end = rest.find_first_of("&#");
        const std::string_view pair = rest.substr(0, end);
        const auto equals = pair.find('=');
        if (!first) out += '&';
        first = false;
        if (equals != std::string_view::npos && PercentDecode(pair.substr(0, equals)) == USER_TOKEN_NAME)
            out.append(pair.substr(0, equals + 1)).append("<hidden>");
        else
            out.append(pair);
        if (end == std::string_view::npos) break;
        if (rest[end] == '#') {
            out.append(rest.substr(end));
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return out;
}

std::string DeepLinkManager::BeginSignIn() {
    unsigned char bytes[16];
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal. Only a positive
    // count moves the position on, so the value is never built from unfilled bytes.
    while (filled < sizeof(bytes)) {
        const ssize_t n = ::getrandom(bytes + filled, sizeof(bytes) - filled, 0);
        if (n > 0) filled += static_cast<std::size_t>(n);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string state;
    // Each byte becomes two digits, high half first: 0xAF gives 10 and 15, so "af". The 16 bytes
    // make 32 characters that need no escaping in a URL.
    for (unsigned char b : bytes) {
        state.push_back(kHex[b >> 4]);
        state.push_back(kHex[b & 15]);
    }
    s_pendingState = state;
    return state;
}

void DeepLinkManager::EndSignIn() {
    s_pendingState.clear();
}
bool DeepLinkManager::SignInPending() {
    return !s_pendingState.empty();
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    // Logging comes before any check, so ignored links leave a trace as well.
    Engine::Log::Warning("[DeepLinkManager] Url:" + WithoutToken(url));
    if (!StartsWithScheme(url)) {
        Engine::Log::Warning("[DeepLinkManager] Ignored a link of another scheme");
        return;
    }
    const auto data = ExtractUrlData(url);
    const auto token = data.find(USER_TOKEN_NAME);
    if (token == data.end()) return;
    const auto state = data.find(STATE_NAME);
    // The test for a waiting sign-in must stay in front: with none waiting the stored text is
    // empty, and SameSecret finds two empty texts equal, so a link with a bare "state=" would
    // pass.
    if (s_pendingState.empty() || state == data.end() || !SameSecret(state->second, s_pendingState)) {
        Engine::Log::Warning(
            "[DeepLinkManager] Ignored a sign-in link that no sign-in of this game asked for");
        return;
    }
    s_pendingState.clear();  // one token per sign-in: a replayed link finds nothing waiting
    if (!onUserTokenReceived.HasHandlers()) return;
    // The waiting value was cleared before this call, so a handler may call BeginSignIn at once
    // without losing its new value.
    onUserTokenReceived.Raise(token->second);
}

void DeepLinkManager::Initialize(const std::string& launchUrl) {
    if (!s_listener) {
        const auto path = Engine::DeepLinkSocket::DefaultPath("tarn");
        std::string error;
        s_listener = Engine::DeepLinkSocket::Listen(
            path, [](const std::string& link) { OnDeepLinkActivated(link); }, error);
        if (!s_listener)
            Engine::Log::Warning("[DeepLinkManager] Links from the browser cannot reach this game: " + error);
    }
    // The launch link goes through the same checks as any other, so its token counts only if
    // BeginSignIn ran earlier in this process.
    if (!launchUrl.empty()) OnDeepLinkActivated(launchUrl);
}

// Only the listener goes; a waiting sign-in stays until EndSignIn or a matching link.
void DeepLinkManager::Shutdown() {
    s_listener.reset();
}
bool DeepLinkManager::Listening() {
    return s_listener != nullptr;
}

}  // namespace TARN::App

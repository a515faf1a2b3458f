/*
 * Joins a base, a path and query pairs into one https address, giving nothing at all when the base
 * or the path fails its check. Build runs both checks before it joins anything, and its slash
 * handling relies on what they guarantee.
 */
#include "platform/web/WebAddress.h"

#include <cctype>

namespace platform {

namespace {

constexpr std::string_view kScheme = "https://";

bool Unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~'; }

// '%', '?' and '#' fail the character test, so a path can't begin a query or fragment; ".." is
// refused anywhere, even inside a name such as "a..b".
bool PlainPath(std::string_view path) {
    if (path.empty() || path.front() != '/') return false;
    for (unsigned char c : path)
        if (!Unreserved(c) && c != '/') return false;
    return path.find("..") == std::string_view::npos;
}

}  // namespace

bool WebAddress::IsHttpsBase(std::string_view base) {
    if (base.substr(0, kScheme.size()) != kScheme) return false;
    std::string_view rest = base.substr(kScheme.size());
    // One trailing slash is dropped; any other slash then fails the host or port test, so a base
    // can't carry a path. "host:8443/" gives "host" and "8443".
    if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
    const size_t colon = rest.find(':');
    std::string_view host = rest.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    for (unsigned char c : host)
        if (!std::isalnum(c) && c != '.' && c != '-') return false;
    if (colon != std::string_view::npos) {
        std::string_view port = rest.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (unsigned char c : port)
            if (!std::isdigit(c)) return false;
    }
    return true;
}

std::string WebAddress::EncodeQueryValue(std::string_view value) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High four bits first: '&' is 0x26 and becomes "%26". Text beyond ASCII is encoded
            // byte by byte.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> WebAddress::Build(std::string_view base, std::string_view path, const Query& query) {
    if (!IsHttpsBase(base) || !PlainPath(path)) return std::nullopt;
    std::string out(base);
    // The path starts with '/', so the base's own is dropped to leave just one.
    if (out.back() == '/') out.pop_back();
    out += path;
    char separator = '?';
    for (const auto& [key, value] : query) {
        out += separator;
        out += EncodeQueryValue(key);
        out += '=';
        out += EncodeQueryValue(value);
        separator = '&';
    }
    return out;
}

}  // namespace platform

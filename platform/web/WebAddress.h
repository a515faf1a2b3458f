#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Web addresses put together from parts, so that no value taken from data can change what an
// address points at: an https base (scheme and host only), a fixed path, and query values that
// are percent-encoded (a space written as '+').
class WebAddress {
public:
    using Query = std::vector<std::pair<std::string, std::string>>;

    // Nothing when the base is not a plain https address or the path is not a plain path.
    static std::optional<std::string> Build(std::string_view base, std::string_view path, const Query& query);
    // "https://" and a host name (letters, digits, dots, hyphens), an optional port and '/'.
    static bool IsHttpsBase(std::string_view base);
    static std::string EncodeQueryValue(std::string_view value);
};

}  // namespace platform

/*
 * Builds store addresses from the current settings and hands them to the platform's opener. Both
 * public open functions end in one helper, which turns a missing address or opener into a logged
 * false.
 */
#include "publisher/StorePages.h"

#include <cctype>

#include "platform/log/Log.h"
#include "platform/web/UrlOpener.h"
#include "platform/web/WebAddress.h"
#include "publisher/PublisherSettings.h"

namespace StorePages {

namespace {

bool Open(const std::optional<std::string>& address, std::string_view what) {
    if (!address) {
        platform::Log::Warning("Store: no address for " + std::string(what));
        return false;
    }
    platform::UrlOpener* opener = platform::UrlOpener::Current();
    if (!opener) {
        platform::Log::Warning("Store: nothing can open web addresses here");
        return false;
    }
    // The result is the opener's own, so a refusal there also returns false, without a log line
    // from here.
    return opener->Open(*address);
}

}  // namespace

bool IsPackageId(std::string_view id) {
    if (id.empty() || id.size() > 150) return false;
    bool partStart = true;
    int parts = 1;
    // The unsigned type matters: the cctype tests are undefined for negative char values.
    for (unsigned char c : id) {
        if (c == '.') {
            // A dot where a part should begin means an empty part, as in ".a" or "a..b".
            if (partStart) return false;
            partStart = true;
            ++parts;
            continue;
        }
        if (partStart ? !std::isalpha(c) : !(std::isalnum(c) || c == '_')) return false;
        partStart = false;
    }
    // "a.b1" passes with two parts; "a." ends still waiting for a part, and "ab" has only one.
    return !partStart && parts >= 2;
}

std::optional<std::string> DetailsAddress(std::string_view packageId) {
    if (!IsPackageId(packageId)) return std::nullopt;
    return platform::WebAddress::Build(PublisherSettings::Current().StoreBase, kDetailsPath, {{"id", std::string(packageId)}});
}

std::optional<std::string> DeveloperAddress() {
    const PublisherSettings& s = PublisherSettings::Current();
    return platform::WebAddress::Build(s.StoreBase, kDeveloperPath, {{"id", s.DeveloperName}});
}

bool OpenDetails(std::string_view packageId) { return Open(DetailsAddress(packageId), "the game " + std::string(packageId)); }

bool OpenDeveloper() { return Open(DeveloperAddress(), "the developer page"); }

}  // namespace StorePages

#pragma once
#include <string>
#include <utility>

#include "platform/json/Json.h"

// One request as a transfer would carry it: the path, the request dictionary and whether it goes
// as a form post. Fixed at construction.
class APIRequest {
public:
    APIRequest(std::string url, platform::JsonValue data, bool post)
        : _data(std::move(data)), _post(post), _url(std::move(url)) {}

    const platform::JsonValue& Data() const { return _data; }
    bool Post() const { return _post; }
    const std::string& Url() const { return _url; }

private:
    platform::JsonValue _data;
    bool _post;
    std::string _url;
};

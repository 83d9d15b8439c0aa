#pragma once
#include <cctype>
#include <string>

namespace bc {

// True for an http:// or https:// address with a host and no control characters or spaces: the only
// addresses the game asks a host to open, and the only ones a host opens.
inline bool isWebUrl(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += char(std::tolower(static_cast<unsigned char>(c)));
    size_t hostAt;
    if (lower.compare(0, 7, "http://") == 0) hostAt = 7;
    else if (lower.compare(0, 8, "https://") == 0) hostAt = 8;
    else return false;
    if (hostAt >= url.size() || url[hostAt] == '/' || url[hostAt] == ':') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\') return false;
    return true;
}

} // namespace bc

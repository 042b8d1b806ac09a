// Opens a web link in the system's browser.
#pragma once
#include <string>

namespace ta {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False when the system could not open it.
    virtual bool open(const std::string& url) = 0;
};

} // namespace ta

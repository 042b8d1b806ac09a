// The platform's share sheet: a file, a subject and a text handed to the user's chosen app.
#pragma once
#include <filesystem>
#include <string>

namespace ta {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // False when no sheet could be shown (the caller then tells the player where the file is).
    virtual bool share(const std::filesystem::path& file, const std::string& subject, const std::string& text) = 0;
};

} // namespace ta

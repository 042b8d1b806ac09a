// A string drawn in its RectTransform with a font size (pixels of the reference resolution),
// a colour and an alignment inside the rectangle.
#pragma once
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace ta {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor anchor) { alignment_ = anchor; }
    bool bold() const { return bold_; }
    void setBold(bool on) { bold_ = on; }

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool bold_ = false;
};

} // namespace ta

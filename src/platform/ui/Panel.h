#pragma once

#include "platform/ui/Header.h"
#include "platform/ui/ScrollContainer.h"

namespace platform {

/// A scroll container between a header and an optional footer, which both lie outside its paddings.
class Panel : public ScrollContainer {
public:
    static inline StyleProvider globalStyleProvider;
    static constexpr auto HEADER_STYLE_NAME = "ui-panel-header";

    const std::string& title() const { return _header->title(); }
    void setTitle(std::string value) { _header->setTitle(std::move(value)); }
    Header* header() const { return _header; }
    void setFooter(Control* footer);

protected:
    void onCreated() override;
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    Size measure() override;
    void layout() override;
    Rectangle windowArea() const override;

    virtual const char* headerStyleName() const { return HEADER_STYLE_NAME; }

private:
    /// The heights of header and footer.
    Insets bars() const;

    Ref<Header> _header;
    Ref<Control> _footer;
};

} // namespace platform

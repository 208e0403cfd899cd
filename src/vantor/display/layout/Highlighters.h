#pragma once

#include "vantor/display/layout/LayoutRow.h"
#include "vantor/display/layout/Resize.h"

namespace vantor {

class GUIDesigner;

/// One build step of a layout: it adds a named area to a designer.
class IHighlighter : public virtual Object {
public:
    virtual void buildTo(GUIDesigner& designer) = 0;
};

/// A highlighter that lays its area over the designer's bounds, inset by `resize`. Since that frame is never the
/// content, docks do not stack against each other.
class BaseHighlighter : public IHighlighter {
public:
    explicit BaseHighlighter(std::string name, const Resize& resize = {}, bool useRatio = false)
        : _name(std::move(name)), _resize(resize), _useRatio(useRatio) {}

    void buildTo(GUIDesigner&) override {}

protected:
    void lay(GUIDesigner& designer, const std::vector<LayoutRow>& rows) const;

    std::string _name;
    Resize _resize;
    bool _useRatio;
};

/// Names the whole frame.
class AreaHighlighter : public BaseHighlighter {
public:
    using BaseHighlighter::BaseHighlighter;

    void buildTo(GUIDesigner& designer) override;
};

/// Names the whole stage, whatever the designer's bounds.
class ScreenHighlighter : public AreaHighlighter {
public:
    explicit ScreenHighlighter(std::string name) : AreaHighlighter(std::move(name)) {}

    void buildTo(GUIDesigner& designer) override;
};

/// Names a band along the top of the frame, "TOP_DOCK" by default. Without a height it takes half the frame.
class TopDockHighlighter : public BaseHighlighter {
public:
    explicit TopDockHighlighter(double height, const std::string& name = {}, const Resize& resize = {},
                                bool useRatio = false);

    void buildTo(GUIDesigner& designer) override;

private:
    double _height;
};

/// Names a band along the bottom of the frame, "BOTTOM_DOCK" by default. Without a height it takes half the frame.
class BottomDockHighlighter : public BaseHighlighter {
public:
    explicit BottomDockHighlighter(double height, const std::string& name = {}, const Resize& resize = {},
                                   bool useRatio = false);

    void buildTo(GUIDesigner& designer) override;

private:
    double _height;
};

/// Names what is left of the content, "CONTENT" by default, and locks it.
class ContentHighlighter : public BaseHighlighter {
public:
    explicit ContentHighlighter(const std::string& name = {}, const Resize& resize = {});

    void buildTo(GUIDesigner& designer) override;
};

/// Builds its members in the order in which they were added.
class GroupHighlighter : public IHighlighter {
public:
    void addItem(IHighlighter* highlighter) { _list.emplace_back(highlighter); }
    void buildTo(GUIDesigner& designer) override;

private:
    std::vector<Ref<IHighlighter>> _list;
};

} // namespace vantor

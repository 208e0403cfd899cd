#pragma once

#include "platform/ui/List.h"
#include "platform/ui/PageDots.h"
#include "vantor/Prelude.h"
#include "vantor/constants/Style.h"

namespace vantor {

/// Page dots that make the paged layout for a list and keep in step with it. An indicator that is not shown may be
/// dropped after `bindTo`: the list goes on paging.
class PageIndicator : public PageDots {
public:
    /// Tiles that run in a `Style` direction, on pages that follow each other in `scrollDirection`.
    Ref<TiledLayout> createLayout(std::string_view layoutDirection = Style::HORIZONTAL,
                                  Direction scrollDirection = Direction::Horizontal);
    /// Call it after the list has its layout and before it is first drawn, which is when its pages are counted.
    void bindTo(List* list);

    std::function<Ref<TiledRowsLayout>()> tiledRowsLayoutFactory = make<TiledRowsLayout>;
    std::function<Ref<TiledColumnsLayout>()> tiledColumnsLayoutFactory = make<TiledColumnsLayout>;

private:
    /// The one of the two that belongs to the layout's direction; 0 without one.
    int alongLayout(int horizontal, int vertical) const;
    void takeDirectionFrom(Layout* layout);
    void turnList();

    Weak<List> _list;
    std::optional<Direction> _layoutDirection;
};

} // namespace vantor

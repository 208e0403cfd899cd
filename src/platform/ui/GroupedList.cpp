#include "platform/ui/GroupedList.h"

namespace platform {

void GroupHeaderRenderer::commit() {
    SkinnedControl::commit();
    if (_data && _data->texture) {
        const Ref<ImageLoader> loader = ImageLoader::create(contentLoaderFactory);
        loader->setTexture(_data->texture);
        replaceChild(_content, loader);
        return;
    }
    if (!as<TextRenderer>(_content)) {
        replaceChild(_content, TextRenderer::create());
    }
    auto* label = as<TextRenderer>(_content);
    label->setText(ListItem::labelOf(_data));
    if (const LabelFormats formats{_format}; formats.isGiven()) {
        label->setFormats(formats);
    }
}

Size GroupHeaderRenderer::measureContent() {
    return validatedSize(_content);
}

void GroupHeaderRenderer::layout() {
    SkinnedControl::layout();
    _content->setPosition(paddingLeft(), contentArea().center().y - _content->height() / 2);
}

void GroupedList::setDataProvider(HierarchicalCollection* collection) {
    if (_dataProvider != collection) {
        switchCollection(std::exchange(_dataProvider, collection), collection);
    }
}

std::vector<ListBase::Row> GroupedList::collectRows() const {
    std::vector<Row> rows;
    const auto addCaption = [&rows](RowKind kind, const std::string& text) {
        if (!text.empty()) {
            rows.push_back({kind, make<ListItem>(text)});
        }
    };
    for (int group = 0; _dataProvider && group < _dataProvider->length(); ++group) {
        const auto& [header, children, footer] = _dataProvider->groups()[group];
        addCaption(RowKind::Header, header);
        for (int index = 0; Object * child : children) {
            rows.push_back({RowKind::Item, child, index++});
        }
        addCaption(RowKind::Footer, footer);
    }
    return rows;
}

Ref<Control> GroupedList::createRenderer(RowKind kind) {
    if (kind == RowKind::Item) {
        return createItemRenderer([] { return make<DefaultGroupedListItemRenderer>(); });
    }
    Ref<Control> renderer = make<GroupHeaderRenderer>();
    renderer->styleNameList().add(kind == RowKind::Header ? customHeaderRendererStyleName
                                                          : customFooterRendererStyleName);
    return renderer;
}

void GroupedList::bindRenderer(Control* renderer, const Row& row) {
    if (row.kind == RowKind::Item) {
        ListBase::bindRenderer(renderer, row);
    } else {
        as<GroupHeaderRenderer>(renderer)->setData(as<ListItem>(row.item));
    }
}

void GroupedList::onItemUpdated(int index) {
    for (const Object* child : _dataProvider->groups().at(index).children) {
        redrawItem(child);
    }
}

} // namespace platform

#pragma once

#include "ui/XMainWnd.h"

/// One row of the window table: an id, and how to make its window.
struct SWindowClass {
    unsigned id;
    /// Null when the window cannot be built.
    engine::Ref<XMainWnd> (*make)(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
};

template <class T>
SWindowClass WindowClass(unsigned id)
{
    return {id, [](CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition) {
                engine::Ref<T> window = engine::make<T>();
                return engine::Ref<XMainWnd>(window->Create(builder, parent, definition) ? window.get() : nullptr);
            }};
}

// The base of the friend-room panels: a panel names its layout, the node its widgets are found under, the widgets
// it binds with their handlers, and the table's events it hears; the base builds it from those declarations.
//     struct RecordPanel : LayerEx<RecordPanel> {
//         static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/friend_record.csb";
//         static constexpr const char* CSNODE_NAME = "node_root";
//         static std::vector<Binding> RESOURCE_BINDING() { return {{"close", "btn_close", &RecordPanel::onClose}}; }
//         void Events() { addEvent(GameEvents::EVENT_REINIT, this, [this] { refresh(); }); }
//     };
#pragma once

#include "base/Log.h"
#include "dravelune/views/GameEvents.h"
#include "engine/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <map>
#include <string>
#include <vector>

namespace qx::game {

template <class Panel>
class LayerEx : public Layer {
public:
    // The first of click, check and touch that is given applies.
    struct Binding {
        const char* field;
        const char* csname;
        void (Panel::*click)() = nullptr;
        void (Panel::*check)(Widget*) = nullptr;
        void (Panel::*touch)(const Touch&) = nullptr;
    };

    // The widget bound under that field name; null when the layout lacks it.
    Widget* field(std::string_view name) const {
        const auto found = _fields.find(name);
        return found == _fields.end() ? nullptr : found->second;
    }

    Layout* csLayer = nullptr;
    Node* csNode = nullptr;

protected:
    void onCreate() override {
        Panel& self = static_cast<Panel&>(*this);
        load();
        bind(self);
        if constexpr (requires { self.Events(); }) self.Events();
        if constexpr (requires { self.init(); }) self.init();
    }

private:
    void load() {
        if constexpr (requires { Panel::RESOURCE_FILENAME; }) {
            csLayer = loadLayout(Panel::RESOURCE_FILENAME);
            if (csLayer) {
                csLayer->setContentSize(theDirector->visibleSize());
                addChild(csLayer);
            }
        } else {
            log::error("LayerEx: the panel names no layout");
        }
    }

    void bind(Panel& self) {
        if constexpr (requires { Panel::CSNODE_NAME; }) {
            if (csLayer) csNode = csLayer->seekChildByName(Panel::CSNODE_NAME);
        }
        if constexpr (requires { Panel::RESOURCE_BINDING(); }) {
            if (!csNode) return log::info("LayerEx: nothing bound");
            for (const Binding& binding : Panel::RESOURCE_BINDING()) attach(self, binding);
        } else {
            log::info("LayerEx: nothing bound");
        }
    }

    void attach(Panel& self, const Binding& binding) {
        auto* widget = dynamic_cast<Widget*>(csNode->seekChildByName(binding.csname));
        _fields[binding.field] = widget;
        log::debug("LayerEx: binds {}", binding.field);
        if (!widget) return log::warn("LayerEx: no widget {} for {}", binding.csname, binding.field);
        if (binding.click) {
            widget->onClick({this, [&self, click = binding.click] { (self.*click)(); }});
        } else if (binding.check) {
            widget->onTouch({this, [&self, widget, check = binding.check](const Touch&) { (self.*check)(widget); }});
        } else if (binding.touch) {
            widget->onTouch({this, [&self, touch = binding.touch](const Touch& event) { (self.*touch)(event); }});
        }
    }

    std::map<std::string, Widget*, std::less<>> _fields;
};

}  // namespace qx::game

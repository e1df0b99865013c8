// The once-only walk through the lobby in full-screen pictures; its pages and buttons come from a data file.
// One item of the lobby's pop-up queue.
#pragma once

#include "base/Json.h"
#include "engine/Geometry.h"
#include "engine/ui/Layout.h"
#include "hall/config/PopItem.h"
#include "hall/ui/base/DialogBase.h"

#include <map>
#include <optional>
#include <vector>

namespace qx {

class GuideLayer : public DialogBase {
public:
    static constexpr const char* RULES = "config/GuideRule.json";
    static constexpr PopEvent POP_EVENT = PopEvent::Guide;

    // What a tap on a page or a click on a button does.
    struct Action {
        int event = 0;
        std::string srcPath;
        std::string url;
    };
    struct GuideButton {
        std::string btnPath;
        Vec2 at;  // the centre, as parts of the page picture's width and height
        Action action;
    };
    struct GuidePage {
        int page = 0;
        std::string imgPath;
        std::optional<Action> action;  // absent: the picture takes no taps
        std::vector<GuideButton> btns;
    };

    static std::vector<GuidePage> readPages(const Json& rules);

    explicit GuideLayer(std::string rules = RULES) : DialogBase(CLEAR), _rules(std::move(rules)) {}

    void onClose() override;
    int currentPage() const { return _current; }
    int pageCount() const { return static_cast<int>(_pages.size()); }

private:
    void onInit() override;
    void onEnter() override;
    void addPage(const GuidePage& page);
    void act(const Action& action);
    void showPage(int page);

    std::string _rules;
    LayoutTemplate _page;
    std::map<int, Weak<Node>> _pages;
    int _current = 1;
    bool _closed = false;
};

}  // namespace qx

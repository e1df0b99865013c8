// The once-only walk through the lobby in full-screen pictures; its pages and buttons come from a data file.
// One item of the lobby's pop-up queue.
#pragma once

#include "base/Json.h"
#include "hall/ui/base/DialogBase.h"

#include <map>

namespace qx {

class GuideLayer : public DialogBase {
public:
    static constexpr const char* RULES = "config/GuideRule.json";
    static constexpr const char* POP_EVENT = "guide";

    struct Action {
        int event = 0;
        std::string srcPath;
        std::string url;
    };

    explicit GuideLayer(std::string rules = RULES) : DialogBase(CLEAR), _rules(std::move(rules)) {}

    void onClose() override;
    int currentPage() const { return _current; }
    int pageCount() const { return static_cast<int>(_pages.size()); }

private:
    void onCreate() override;
    void onEnter() override;
    void act(const Action& action);
    void showPage(int page);

    std::string _rules;
    std::map<int, Weak<Node>> _pages;
    int _current = 1;
    bool _closed = false;
};

}  // namespace qx

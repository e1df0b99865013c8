// The keypad of the table list: the user types a table number of up to three digits, and the list finds it.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

class TableFindLayer : public DialogBase {
public:
    static constexpr std::size_t MAX_DIGITS = 3;

    TableFindLayer() : DialogBase("ui/ui_3/table/table_find_layer.csb") { setName("TableFindLayer"); }

    void press(int digit);
    void erase();
    // Sends the table id, one below the typed number, and closes.
    void search();
    const std::string& typed() const { return _typed; }
    void onClose() override { removeFromParent(); }

private:
    void onLinkBtnCallBack() override;
    void redraw() { setText("num_text", _typed); }

    std::string _typed;
};

}  // namespace qx

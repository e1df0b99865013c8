// A modal dialog that is built through the loader's chain of hooks.
#pragma once

#include "hall/ui/base/BaseNodeLoader.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class QxBaseDialog : public BaseNodeLoader<DialogBase> {
public:
    static constexpr const char* NAME = "QxBaseDialog";

    explicit QxBaseDialog(std::string_view layoutPath = {}, Color color = DIM) : BaseNodeLoader(layoutPath) {
        setName(NAME);
        setColor(color);
        setOpacity(color.a);
    }
};

}  // namespace qx

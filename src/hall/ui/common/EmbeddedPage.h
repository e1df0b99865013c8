// The web view of the two page dialogs.
#pragma once

#include "engine/ui/WebView.h"

namespace qx {

// Adds a web view that fills the area and allows every address; null on a platform that has none.
// onEnded follows a load that failed as well as one that finished.
WebView* embedPage(Node* area, Callback<> onStarted, Callback<> onEnded);

}  // namespace qx

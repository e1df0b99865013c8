// The screens that every floor of the lobby may open, managers included: a toast and a web page.
#pragma once

#include "engine/Route.h"

#include <string>
#include <string_view>

namespace qx {

// A short message over whatever is showing. The shared screens fill it; the toast places itself.
inline constexpr Route<std::string_view, double> ROUTE_TOAST{"ToastLayer"};
inline constexpr double TOAST_SECONDS = 3;
inline void showToast(std::string_view text, double seconds = TOAST_SECONDS) { ROUTE_TOAST.open(text, seconds); }

// A web page over the running scene.
inline constexpr Route<std::string> ROUTE_WEB_VIEW{"WebViewLayer"};

}  // namespace qx

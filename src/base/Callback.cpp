/*
 * Takes over the body and ties it to the lifeline of an owner that must not be null.
 */
#include "base/Callback.h"

namespace qx::detail {

CallbackHandle::CallbackHandle(const Owner* owner, CallbackBody* body) : _life(owner->lifeline()), _body(body) {}

}  // namespace qx::detail

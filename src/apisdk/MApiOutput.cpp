/*
 * Splits a JSON answer into the known fields and leaves the remainder in others.
 */
#include "apisdk/MApiOutput.h"

namespace qx {

std::optional<MApiOutput> MApiOutput::parse(std::string_view body) {
    auto answer = Json::parse(body);
    if (!answer || !answer->isObject()) return {};

    const Json& code = (*answer)["code"];
    MApiOutput output{.code = code.toInt(), .msg = (*answer)["msg"].toString(), .data = (*answer)["data"]};
    // Without a success field, the code decides: {"code":200} gives true, {"code":"200"} gives
    // false.
    output.success = (*answer)["success"].asBool(code.isNumber() && output.succeeded());
    for (const char* field : {"code", "msg", "data", "success"}) answer->erase(field);
    output.others = std::move(*answer);
    return output;
}

}  // namespace qx

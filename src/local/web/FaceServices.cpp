// A face of the user's own: the picture is uploaded as PNG data, kept beside the ledger under a name made from its
// content, and served to whoever shows the user; also at the address that the month's ranking gives, beside the
// built-in faces, numbered from 1.
#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/Image.h"
#include "local/Ledger.h"
#include "local/World.h"
#include "local/web/Endpoints.h"

#include <algorithm>

namespace qx::local::web {

namespace {

constexpr int FACE_TYPE_CUSTOM = 1;
constexpr std::string_view PNG_DATA = "data:image/png;base64,";
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
// The client sends a small square; anything much larger is not a face.
constexpr std::size_t MAX_FACE_BYTES = 512 * 1024;


Path faceFile(std::string_view name) { return thePaths->data / "server" / "faces" / (std::string(name) + ".png"); }

// Only names that this service made: no path can be spelt with them.
bool isFaceName(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

MicroAnswer modifyFace(MicroCall& call) {
    auto user = theLedger->user(call.userId);
    if (!user) return refusal(code::REFUSED, "用户不存在");
    if (text::toInt(call.field("face_type")).value_or(-1) != FACE_TYPE_CUSTOM)
        return refusal(code::REFUSED, "不支持的头像类型");
    const std::string image = call.field("face_image");
    if (!image.starts_with(PNG_DATA)) return refusal(code::REFUSED, "头像必须是PNG图片");
    const auto bytes = crypto::base64Decode(std::string_view(image).substr(PNG_DATA.size()));
    if (!bytes || !bytes->starts_with(PNG_SIGNATURE)) return refusal(code::REFUSED, "头像必须是PNG图片");
    if (bytes->size() > MAX_FACE_BYTES) return refusal(code::REFUSED, "头像图片太大");
    // Every lobby that shows the user decodes it: a small file may declare a picture that no memory holds.
    if (const auto size = Image::declaredSize(*bytes); !size || !Image::fits(*size))
        return refusal(code::REFUSED, "头像图片太大");
    const std::string name = crypto::md5Hex(std::to_string(call.userId) + ":" + *bytes);
    if (!writeFile(faceFile(name), *bytes)) return refusal(code::REFUSED, "头像保存失败，请稍后再试");
    user->customFace = name;
    if (!theLedger->updateUser(*user)) return refusal(code::REFUSED, "头像保存失败，请稍后再试");
    return answer(Json::object({{"custom_face", name}}));
}

HttpResponse face(WebRequest& request) {
    const std::string name = request.values["name"];
    const auto bytes = isFaceName(name) ? readFile(faceFile(name)) : std::nullopt;
    return bytes ? textAnswer(200, *bytes, "image/png") : notFound();
}

std::string_view pictureName(std::string_view file) {
    return file.ends_with(".png") ? file.substr(0, file.size() - 4) : std::string_view();
}

HttpResponse customFace(WebRequest& request) {
    request.values["name"] = std::string(pictureName(request.values["file"]));
    return face(request);
}

HttpResponse builtInFace(WebRequest& request) {
    const auto number = text::toInt(pictureName(request.values["file"]));
    if (!number || *number < 1 || *number > theWorld->faceCount + 1) return notFound();
    const auto bytes = thePaths->readResource(format("images/Face/{}-1@2x.png", std::max(*number - 1, 1)));
    return bytes ? textAnswer(200, *bytes, "image/png") : notFound();
}

}  // namespace

void addFaceServices(Router& router) {
    addMicro(router, "POST", "/user/center/face/modify", Access::User, modifyFace);
    router.add("GET", "/faces/{name}", face);
    router.add("GET", "/customface/{file}", customFace);
    router.add("GET", "/face/{file}", builtInFace);
}

}  // namespace qx::local::web

/*
 * Encodes a text as a QR code and paints it, module by module, into an image returned as PNG
 * bytes.
 */
#include "local/web/QrPicture.h"

#include "engine/Image.h"

#include <memory>
#include <qrencode.h>

namespace qx::local::web {

namespace {

constexpr Color DARK{0x0B, 0x12, 0x30, 0xFF};
constexpr Color LIGHT{0xFF, 0xFF, 0xFF, 0xFF};

}  // namespace

std::optional<std::string> qrPicturePng(std::string_view text) {
    const std::string content(text);
    // Size 0 lets the library choose the smallest that fits; the deleter frees the code on every
    // return.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(content.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code) return {};
    // The quiet margin lies on both sides: 21 modules become 29, so 174 pixels.
    const int side = code->width + 2 * QR_QUIET_MODULES;
    Image image(side * QR_MODULE_PIXELS, side * QR_MODULE_PIXELS, LIGHT);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // Only the lowest bit tells dark from light.
            if ((code->data[y * code->width + x] & 1) == 0) continue;
            for (int dy = 0; dy < QR_MODULE_PIXELS; ++dy)
                for (int dx = 0; dx < QR_MODULE_PIXELS; ++dx)
                    image.at((x + QR_QUIET_MODULES) * QR_MODULE_PIXELS + dx,
                             (y + QR_QUIET_MODULES) * QR_MODULE_PIXELS + dy) = DARK;
        }
    }
    return image.encodePng();
}

}  // namespace qx::local::web

// Picture codes: a question drawn as a PNG picture with wobbling strokes and noise, and the answer that it asks for.
#pragma once

#include <string>

namespace qx::local::web {

struct Captcha {
    std::string answer;
    std::string png;  // the bytes of the file
};

// "7+5=?", answered by "12".
Captcha makeArithmeticCaptcha();
// Four digits, answered by themselves.
Captcha makeDigitCaptcha();

}  // namespace qx::local::web

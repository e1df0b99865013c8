"""The raise of a minor's monthly recharge limit: the amount list's arrow, the guardian's shield and the seal."""

from kit import *

picture("images/RechargeLimit/arrow.png", symbol("down", 30, "#C8620A"))
picture("images/RechargeLimit/guardian.png", icon(shield(BLUE, "护"), 110))
picture("images/RechargeLimit/seal.png", stamp("监护人承诺", "#DE3D3D", 120))

# The amounts' drop-down: a white sheet in an orange frame with a shadow, apart from the paper and the fields under it.
picture("images/RechargeLimit/list_frame.png",
        canvas(96, 96, shadowed(rect(4, 3, 88, 86, WHITE, 14, stroke="#C8620A", stroke_width=3), blur=2, dy=3)))
# Its choices are flat rows of a list, square enough not to read as buttons or as boxes to type in: blue where the
# amount is written in white, cream where it is written in the amount's orange, and grey where it is refused.
picture("images/RechargeLimit/option.png", panel(96, 56, BLUE, 6))
picture("images/RechargeLimit/option_off.png", panel(96, 56, GREY, 6))
picture("images/RechargeLimit/option_light.png", panel(96, 56, "#FFF1D2", 6))

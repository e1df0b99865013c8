"""The raise of a minor's monthly recharge limit: the amount list's arrow, the guardian's shield and the seal."""

from kit import *

picture("images/RechargeLimit/arrow.png", symbol("down", 30, "#C8620A"))
picture("images/RechargeLimit/guardian.png", icon(shield(BLUE, "护"), 110))
picture("images/RechargeLimit/seal.png", stamp("监护人承诺", "#DE3D3D", 120))
